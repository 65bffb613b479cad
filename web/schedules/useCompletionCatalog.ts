import { useEffect, useState } from "react";
import { type ConnectionProfile, commandClient } from "../bridge";
import { emptyCompletionCatalog, readCompletionCatalog } from "../events";
import { useLoginResult, useSelectedProfile } from "../shell";

/** Scripts can be written without completion, so what the server refuses or fails to send is just left out. */
function loadCompletionCatalog(profile: ConnectionProfile, accessToken: string) {
  async function get(path: string) {
    const { ok, response } = await commandClient.sendApiRequest(profile, accessToken, { method: "GET", path });
    return ok && response?.status === 200 ? response.json : null;
  }
  return Promise.all([get("/api/events/catalog"), get("/api/events/functions")]).then(
    ([catalog, functions]) => readCompletionCatalog(catalog, functions),
    () => emptyCompletionCatalog,
  );
}

export function useCompletionCatalog() {
  const profile = useSelectedProfile();
  const accessToken = useLoginResult()?.accessToken;
  const [catalog, setCatalog] = useState(emptyCompletionCatalog);

  useEffect(() => {
    if (!profile || accessToken === undefined) return;
    let wanted = true;
    void loadCompletionCatalog(profile, accessToken).then((loaded) => wanted && setCatalog(loaded));
    return () => {
      wanted = false;
    };
  }, [profile, accessToken]);

  return catalog;
}
