import { AppNotice } from "../shell";

/** This page shows a failure's text as it came, which a proxy can make a whole page long: the box scrolls it. */
export function FailureNotice({ text }: { text: string }) {
  return <AppNotice className="schedule-failure" tone="error" role="alert" message={text} />;
}
