// Put into the top frame before any script of the page runs. web/bridge/host.ts is the page's side of it.
(() => {
  // Calls and events cross as requests of the program's own scheme, so that they carry only text.
  const bridge = "tarn://localhost/bridge/";

  const Request = XMLHttpRequest;
  const post = (place, body) =>
    new Promise((answered, failed) => {
      const request = new Request();
      request.open("POST", bridge + place);
      request.onload = () => answered(request);
      request.onerror = () => failed(new Error("Not a call of the program's own page"));
      request.send(body);
    });

  let listening = false;

  async function invoke(command, args = {}) {
    // Only a page that listens gets events, so only such a page keeps a request open for them.
    if (command === "plugin:event|listen" && !listening) {
      listening = true;
      awaitEvents();
    }
    // No command reads raw bytes, so only the fact that the call carried some is passed on.
    const isBytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    // JSON text holds no line feed, so the first one ends the arguments.
    const payload = isBytes ? "" : (JSON.stringify(args) ?? "null");
    const answer = await post("call", `${payload}\n${String(command).toWellFormed()}`);
    const value = JSON.parse(answer.responseText);
    if (answer.status === 200) return value;
    throw value;
  }
  const host = { invoke };
  Object.defineProperty(window, "__TARN_BRIDGE__", { value: host });

  // The program answers the open request with the next batch, and sends the one after once it is asked again.
  const awaitEvents = () =>
    post("events", "").then(
      (answer) => {
        try {
          host.onEvents?.(JSON.parse(answer.responseText));
        } catch (failure) {
          reportError(failure);
        }
        awaitEvents();
      },
      () => {},
    );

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
