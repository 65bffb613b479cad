import { askConfirmation } from "../../shell";
import { eventsClient } from "../api/client";
import { apiRequest } from "../api/request";
import { createVisit } from "../visit";

export const { createStore: createWorkspaceStore, leave: leaveWorkspace, within: withinVisit } = createVisit();

export const workspaceApi = eventsClient((...call) => withinVisit(apiRequest(...call)));

export const confirmInWorkspace = (question: string) => withinVisit(askConfirmation(question));
