// The look of the sheet that the settings choose.
import { type Einstellungen, schriftFuer } from "../../settings/index.js";

/** Puts the settings' font and size on the sheet. */
export function schriftAnwenden(einstellungen: Einstellungen): void {
  const wurzel = document.documentElement.style;
  wurzel.setProperty("--text-schrift", schriftFuer(einstellungen.darstellung.schrift).css);
  wurzel.setProperty("--text-groesse", String(einstellungen.darstellung.groesse));
}
