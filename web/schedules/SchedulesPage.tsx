import { CalendarClock, Lock, Plus } from "lucide-react";
import { useLayoutEffect, useRef, useState } from "react";
import {
  Button,
  EmptyState,
  Page,
  Panel,
  useAutomaticLoad,
  useBusy,
  useLoginResult,
  usePermission,
  useSelectedProfile,
} from "../shell";
import { reloadTasks } from "./actions";
import { DeleteTaskDialog } from "./DeleteTaskDialog";
import { newDraft, saveHint } from "./draft";
import { FailureNotice } from "./FailureNotice";
import { MonthCalendar } from "./MonthCalendar";
import { endVisit, replaceDraft, useSchedulesPage } from "./store";
import { TaskEditor } from "./TaskEditor";
import { TaskRows } from "./TaskRows";
import { useCompletionCatalog } from "./useCompletionCatalog";
import "./schedules.css";

/**
 * Starts each visit afresh, and loads the list for it, for every new token and after each outage of the live stream,
 * which may have kept changes of the tasks away. Gives whether a load of this visit has ended.
 */
function useVisit() {
  const profileId = useSelectedProfile()?.id ?? "";
  const accessToken = useLoginResult()?.accessToken ?? "";
  const loading = useBusy("schedules-load");
  const [listed, setListed] = useState(false);

  useLayoutEffect(() => endVisit, []);
  useAutomaticLoad(() => void reloadTasks().finally(() => setListed(true)), {
    parts: [profileId, accessToken],
    ready: profileId !== "" && accessToken !== "" && !loading,
  });
  return listed;
}

export function SchedulesPage() {
  const listed = useVisit();
  const completionData = useCompletionCatalog();
  const mayView = usePermission("scheduler.view");
  const mayManage = usePermission("scheduler.manage");
  const loadError = useSchedulesPage((state) => state.loadError);
  const draftKey = useSchedulesPage((state) => state.draftKey);
  const newTaskButton = useRef<HTMLButtonElement>(null);

  if (!mayView) {
    return (
      <Panel level="h2" title="Schedules">
        <EmptyState icon={Lock}>Your operator account is not allowed to view Schedules.</EmptyState>
      </Panel>
    );
  }

  return (
    <Page
      layout="fill"
      className="schedules-page"
      title="Task Schedules"
      subtitle="Create and manage scheduled tasks for automated game server operations."
    >
      {loadError && <FailureNotice text={loadError} />}
      <div className="schedules-columns">
        <Panel className="schedules-sidebar">
          <MonthCalendar />
          <TaskRows listed={listed} />
          {mayManage && (
            <Button
              ref={newTaskButton}
              variant={draftKey ? "secondary" : "primary"}
              size="small"
              icon={Plus}
              accent="success"
              onClick={() => replaceDraft(newDraft())}
            >
              New Task
            </Button>
          )}
        </Panel>
        {draftKey ? (
          <TaskEditor key={draftKey} completionData={completionData} fallbackFocus={newTaskButton} />
        ) : (
          <EmptyState icon={CalendarClock}>{mayManage ? saveHint(null) : "Open a task to view it."}</EmptyState>
        )}
      </div>
      <DeleteTaskDialog />
    </Page>
  );
}
