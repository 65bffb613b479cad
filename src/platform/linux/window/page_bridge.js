// Put into the top frame before any script of the page runs. web/bridge/host.ts is the page's side of it.
(() => {
  const host = window.webkit.messageHandlers.tarn;

  async function invoke(command, args = {}) {
    // No command reads raw bytes, so only the fact that the call carried some is passed on.
    const isBytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    const payload = isBytes ? [] : [JSON.stringify(args) ?? "null"];
    const [resolved, json] = await host.postMessage([String(command).toWellFormed(), ...payload]);
    const value = JSON.parse(json);
    if (resolved) return value;
    throw value;
  }
  Object.defineProperty(window, "__TARN_BRIDGE__", { value: { invoke } });

  // The web view's own boxes would halt the page, and with it the live events, for as long as they are open.
  const messageBox = (message, buttons) => invoke("plugin:dialog|message", { message: String(message), buttons });
  window.alert = (message = "") => void messageBox(message, "ok");
  window.confirm = (message = "") => messageBox(message, "okCancel").catch(() => false);

  const outsideSchemes = ["http:", "https:", "mailto:", "tel:"];
  window.addEventListener("click", (click) => {
    if (click.defaultPrevented || click.button !== 0 || click.metaKey || click.altKey) return;
    const link = click.composedPath().find((target) => target instanceof HTMLAnchorElement);
    if (!link || !outsideSchemes.includes(link.protocol)) return;
    if (link.target !== "_blank" && !click.ctrlKey && !click.shiftKey) return;
    click.preventDefault();
    void invoke("plugin:opener|open_url", { url: link.href });
  });

  // WebKitGTK keeps an undo history for text fields, but leaves its keys to the program around it.
  window.addEventListener("keydown", (press) => {
    if (press.defaultPrevented || !press.ctrlKey || press.altKey) return;
    if (!document.activeElement?.matches("input:read-write, textarea:read-write")) return;
    const key = press.key.toLowerCase();
    if (key !== "z" && key !== "y") return;
    press.preventDefault();
    document.execCommand(key === "z" && !press.shiftKey ? "undo" : "redo");
  });
})();
