import { parseErrorEnvelope } from "../bridge";
import { AppNotice } from "../shell";

/** This page shows a failure's text as it came. Where that holds a message of the server's, the message leads. */
export function FailureNotice({ text }: { text: string }) {
  const serverMessage = parseErrorEnvelope(text)?.message.trim();
  const message = (
    <>
      {serverMessage || text}
      {serverMessage && <span className="schedule-failure-text mono muted">{text}</span>}
    </>
  );
  return <AppNotice className="schedule-failure" tone="error" role="alert" message={message} />;
}
