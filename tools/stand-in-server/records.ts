// Types only: the answers are checked against the client's declarations, but no code is shared in reading or writing them.
export type * from "../../web/bridge/records.generated";
