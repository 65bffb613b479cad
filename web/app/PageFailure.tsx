import { RotateCw } from "lucide-react";
import { Component, type ReactNode } from "react";
import { AppNotice, Button, PageCodeMissing } from "../shell";

/**
 * A page that cannot be shown, because its code did not load or its render failed, says so in its place, and offers to
 * try again. A failed load says no more: its cause names the chunk's internal address.
 */
export class PageFailure extends Component<{ children: ReactNode }, { failure: unknown }> {
  override state: { failure: unknown } = { failure: null };

  static getDerivedStateFromError(failure: unknown) {
    return { failure };
  }

  override render() {
    const { failure } = this.state;
    if (failure === null) return this.props.children;
    const message =
      failure instanceof PageCodeMissing
        ? "This page could not be loaded."
        : `This page could not be shown: ${failure instanceof Error ? failure.message : String(failure)}`;
    return (
      <AppNotice
        tone="error"
        role="alert"
        message={message}
        action={
          <Button
            variant="secondary"
            size="small"
            icon={RotateCw}
            accent="warning"
            onClick={() => this.setState({ failure: null })}
          >
            Try again
          </Button>
        }
      />
    );
  }
}
