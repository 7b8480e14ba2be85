// Opening the file backend inside the host, over the page's store client.
import * as hostStore from "../shell/page/store.js";
import type { StoreClient } from "./ablage.js";
import { DateiAblage, type DateiUmgebung } from "./dateiablage.js";
import { seitenUmgebung } from "./umgebung.dom.js";

/** Opens "klackerlo.json" through the host's store service and returns the file backend. */
export function dateiAblageOeffnen(
  client: StoreClient = hostStore,
  umgebung: DateiUmgebung = seitenUmgebung(),
): Promise<DateiAblage> {
  return DateiAblage.oeffnen(client, umgebung);
}
