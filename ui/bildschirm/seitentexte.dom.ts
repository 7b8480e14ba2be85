// The page's fixed lines that depend on where it runs.
import { element } from "../../profiles/el.dom.js";

/** The version line of the settings dialog. */
const VERSIONSZEILE = "Klackerlo 1.0.0";

/** The footer inside the native host. */
const FUSS_IM_HOST = "Läuft offline. Nichts wird gesendet. Deine Zahlen bleiben auf diesem Gerät.";

/** Writes the version line and, inside the host, the footer; fails early when a node the screen needs is missing. */
export function seiteBeschriften(imHost: boolean): void {
  element("e-stand").textContent = VERSIONSZEILE;
  const fussSatz = element("fuss-satz");
  // A line about failing saves, shown before the screen came up, stays.
  if (imHost && fussSatz.dataset.fehler !== "1") fussSatz.textContent = FUSS_IM_HOST;
  for (const id of ["knopf-eigener", "mumpel-blase", "dialog-eigener", "dialog-einstellungen", "dialog-wahl", "fuss-satz"]) element(id);
}
