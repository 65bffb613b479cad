import type { WebElement } from "selenium-webdriver";
import type { StandIn } from "../../tools/stand-in-server";
import { saveSignIn } from "./desktop/sign-in";
import { ClientWindow, type Desktop } from "./window";

/** Opens the real window on the events workspace, with a card for every definition and the focus in the script. */
export async function openEventEditor(desktop: Desktop, server: StandIn) {
  await saveSignIn(desktop, server, { eventListViewStyle: "comfortable" });
  const window = await ClientWindow.open(desktop);
  await window.waitFor("location.hash === '#/dashboard' && document.querySelector('.dashboard') !== null");
  await window.evaluate("location.assign('#/events')");
  const script = await window.waitFor<WebElement>("document.querySelector('.cm-content')");
  await window.evaluate("arguments[0].focus()", script);
  return window;
}
