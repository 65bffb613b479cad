import { Component, type ReactNode } from "react";
import { AppNotice } from "../shell";

/** A page that cannot be shown, because its code did not load or its render failed, says so in its place. */
export class PageFailure extends Component<{ children: ReactNode }, { failure: unknown }> {
  override state: { failure: unknown } = { failure: null };

  static getDerivedStateFromError(failure: unknown) {
    return { failure };
  }

  override render() {
    const { failure } = this.state;
    if (failure === null) return this.props.children;
    const cause = failure instanceof Error ? failure.message : String(failure);
    return <AppNotice tone="error" role="alert" message={`This page could not be shown: ${cause}`} />;
  }
}
