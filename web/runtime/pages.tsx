import { LayoutDashboard } from "lucide-react";
import type { ComponentType } from "react";
import { declarePage, pageChunk } from "../shell";

let signalCards = async (): Promise<ComponentType[]> => [];

/** The further `DashboardSignalCard`s, which other features contribute. The page waits for their code with its own. */
export const setDashboardSignalCards = (cards: typeof signalCards) => {
  signalCards = cards;
};

export const dashboardPage = declarePage({
  route: "dashboard",
  title: "Dashboard",
  permission: "server.view",
  entry: { group: "game", label: "Dashboard", icon: LayoutDashboard, accent: "primary" },
  chunk: pageChunk(async () => {
    const [{ DashboardPage }, cards] = await Promise.all([import("./dashboard/DashboardPage"), signalCards()]);
    return () => (
      <DashboardPage>
        {cards.map((Card, index) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: the list is set once, at start-up
          <Card key={index} />
        ))}
      </DashboardPage>
    );
  }),
});
