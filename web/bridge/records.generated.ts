// Written by `npm run generate` from the native declarations. Do not edit.
