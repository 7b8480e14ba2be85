// Opening the file backend inside the host, over the page's store client.
import * as hostStore from "./store.js";
import type { StoreClient } from "./ablage.js";
import { DateiAblage, type DateiUmgebung } from "./dateiablage.js";
import { seitenUmgebung } from "./umgebung.dom.js";

/** The event the window receives when the child's numbers keep failing to be saved. */
export const SPEICHERFEHLER_EREIGNIS = "klackerlo-speicherfehler";
/** The event the window receives when saving works again after SPEICHERFEHLER_EREIGNIS. */
export const SPEICHERN_WIEDER_EREIGNIS = "klackerlo-speichern-wieder";

/** The page's environment for the file backend, its lasting failures and recoveries as events. */
export function dateiUmgebung(): DateiUmgebung {
  return {
    ...seitenUmgebung(),
    beiDauerfehler: () => void window.dispatchEvent(new Event(SPEICHERFEHLER_EREIGNIS)),
    beiErholung: () => void window.dispatchEvent(new Event(SPEICHERN_WIEDER_EREIGNIS)),
  };
}

/** Opens "klackerlo.json" through the host's store service and returns the file backend. */
export function dateiAblageOeffnen(
  client: StoreClient = hostStore,
  umgebung: DateiUmgebung = dateiUmgebung(),
): Promise<DateiAblage> {
  return DateiAblage.oeffnen(client, umgebung);
}
