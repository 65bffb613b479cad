import { By, error, Key, type WebElement } from "selenium-webdriver";
import { until } from "../until";
import type { ClientWindow } from "../window";

/** Acts on the last element found as soon as it is there and nothing covers it. */
function actOn({ driver }: ClientWindow, locator: By, act: (element: WebElement) => Promise<void>) {
  return until(locator.toString(), async () => {
    const element = (await driver.findElements(locator)).at(-1);
    try {
      if (element) await act(element);
      return element !== undefined;
    } catch (failure) {
      if (failure instanceof error.ElementClickInterceptedError) return false;
      if (failure instanceof error.StaleElementReferenceError) return false;
      throw failure;
    }
  });
}

/**
 * Clicks the enabled button of that name, which must hold no double quote. Of several the last, which is a dialog's when
 * one is open.
 */
export const press = (window: ClientWindow, name: string) =>
  actOn(window, By.xpath(`//button[not(@disabled)][normalize-space()="${name}" or @aria-label="${name}"]`), (button) =>
    button.click(),
  );

/** Clicks what the selector finds, the last of several, by the pointer. */
export const click = (window: ClientWindow, selector: string) =>
  actOn(window, By.css(selector), (element) => element.click());

/** Types over the text of the field with that label, which must hold no double quote. */
export const fill = (window: ClientWindow, label: string, text: string) =>
  actOn(window, By.xpath(`//*[@id=//label[normalize-space()="${label}"]/@for]`), async (field) => {
    await field.sendKeys(Key.chord(Key.CONTROL, "a"));
    await field.sendKeys(text);
  });

export const waitForText = (window: ClientWindow, text: string) =>
  window.waitFor("document.body.innerText.includes(arguments[0])", text);

export const waitForRoute = (window: ClientWindow, route: string) =>
  window.waitFor("location.hash === arguments[0]", `#/${route}`);

const fieldOf = `document.getElementById([...document.querySelectorAll("label")].find((label) => label.textContent.trim() === arguments[0])?.htmlFor ?? "")`;

/** Waits until the field with that label is there and holds `value`. */
export const waitForValue = (window: ClientWindow, label: string, value: string) =>
  window.waitFor(`${fieldOf}?.value === arguments[1]`, label, value);

/** Waits until the field with that label is there and may be typed in. */
export const waitForField = (window: ClientWindow, label: string) =>
  window.waitFor(`${fieldOf}?.disabled === false`, label);

export const goTo = (window: ClientWindow, route: string) =>
  window.evaluate("location.assign(arguments[0])", `#/${route}`);
