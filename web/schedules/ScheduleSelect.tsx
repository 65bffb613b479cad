import { Field, Select, type SelectProps } from "../shell";

/** The shared drop-down under a caption. The server's value is shown as it is, even a blank one. */
export function ScheduleSelect({ caption, ...select }: SelectProps<string> & { caption: string }) {
  return <Field label={caption}>{({ id }) => <Select id={id} placeholder="" {...select} />}</Field>;
}
