import { LayoutDashboard } from "lucide-react";
import type { ComponentType } from "react";
import { declarePage, pageChunk } from "../shell";

let signalCards: ComponentType[] = [];

/** The further `DashboardSignalCard`s, which other features contribute. */
export const setDashboardSignalCards = (cards: ComponentType[]) => {
  signalCards = cards;
};

export const dashboardPage = declarePage({
  route: "dashboard",
  title: "Dashboard",
  permission: "server.view",
  entry: { group: "game", label: "Dashboard", icon: LayoutDashboard, accent: "primary" },
  chunk: pageChunk(async () => {
    const { DashboardPage } = await import("./dashboard/DashboardPage");
    return () => (
      <DashboardPage>
        {signalCards.map((Card, index) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: the list is set once, at start-up
          <Card key={index} />
        ))}
      </DashboardPage>
    );
  }),
});
