// Written by `npm run generate` from the native declarations. Do not edit.

export interface Commands {
}

export const commandArguments = {
} as const;
