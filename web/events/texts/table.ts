import { createTexts } from "./create";
import { outcomeTexts } from "./outcomes";
import { previewTexts } from "./preview";
import { copyTexts, referenceTexts } from "./reference";
import { transferTexts } from "./transfer";
import { workspaceTexts } from "./workspace";

/** The English texts of the namespace `events`. */
export const eventTexts = {
  ...workspaceTexts,
  ...outcomeTexts,
  ...previewTexts,
  copy: copyTexts,
  create: createTexts,
  reference: referenceTexts,
  transfer: transferTexts,
} as const;
