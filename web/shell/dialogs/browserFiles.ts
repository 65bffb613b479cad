// What stands in for the native pickers when the page runs in an ordinary browser.

/** Resolves with the text of the file that the user chooses, or with null. */
export function readFileInBrowser() {
  return new Promise<string | null>((resolve) => {
    const chooser = document.createElement("input");
    chooser.type = "file";
    chooser.accept = ".json,application/json,text/plain";
    chooser.addEventListener("change", () => resolve(chooser.files?.[0]?.text() ?? null));
    chooser.addEventListener("cancel", () => resolve(null));
    chooser.click();
  });
}

export function downloadInBrowser(fileName: string, text: string) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type: "application/json;charset=utf-8" }));
  link.download = fileName;
  link.click();
  URL.revokeObjectURL(link.href);
}
