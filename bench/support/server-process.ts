// A stand-in server in a process of its own, whose work holds up nothing in the process that measures. It sends its
// profile to its parent and ends when the parent disconnects.

import { startStandIn } from "../../tools/stand-in-server";

const server = await startStandIn();
process.send?.(server.profile);
process.on("disconnect", () => server.close());
