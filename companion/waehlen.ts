import type { Spruch } from "./sprueche.js";

// The last line picked per topic, shared by every caller for the page life and never stored,
// so the monster does not repeat itself when the same situation comes up twice in a row.
const zuletzt = new Map<string, string>();

/** Picks a line of the list for the topic, never the line picked last for the same topic. */
export function spruchWaehlen(
  thema: string,
  sprueche: readonly Spruch[],
  zufall: () => number = Math.random,
): Spruch {
  const [erster] = sprueche;
  if (erster === undefined) throw new Error("Kein Spruch für " + thema);
  if (sprueche.length === 1) return erster;
  const vorher = zuletzt.get(thema);
  const kandidaten = sprueche.filter((s) => s.id !== vorher);
  const wahl = kandidaten[Math.floor(zufall() * kandidaten.length)] ?? kandidaten[0] ?? erster;
  zuletzt.set(thema, wahl.id);
  return wahl;
}

/** Forgets every topic's last pick, as at a fresh start; meant for tests. */
export function spruchGedaechtnisLeeren(): void {
  zuletzt.clear();
}
