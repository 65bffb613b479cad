export { schedulesPage } from "./pages";
export { applyScheduledTaskChanged, scheduleTools } from "./taskList";
