export { SchedulesPage } from "./SchedulesPage";
export { applyScheduledTaskChanged, scheduleTools } from "./taskList";
