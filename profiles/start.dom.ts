// The start flow of every page life: find out who practises, open that child's storage,
// make it the active storage, and only then load the practice screen.
import type { KinderAblage } from "../storage/ablage.js";
import { altdatenSichernUndUebernehmen, altdatenVorhanden } from "../storage/altdaten.js";
import { BrowserAblage } from "../storage/browserablage.dom.js";
import { dateiAblageOeffnen } from "../storage/dateiablage.dom.js";
import { imHost } from "../storage/host.js";
import { Kinderliste, type Kind } from "./kind.js";
import { kinderWaehlen, kinderwahlFehlerZeigen } from "./kinderwahl.dom.js";
import { kindSichernVerdrahten } from "./kindladen.dom.js";
import { seiteNeuLaden, verlassenVorbereiten } from "../storage/verlassen.dom.js";
import { AKTIVES_KIND, AUSWAHL_ZEIGEN } from "../storage/schluessel.js";
import { sitzung } from "../storage/sitzung.dom.js";
import { aktiverSpeicherSetzen, entfernen, lesen, schreiben, type Speicher } from "../storage/speicher.js";

declare global {
  /** Called by the host before it closes the window; resolves once pending changes are saved. */
  var klackerloVorDemSchliessen: (() => Promise<void>) | undefined;
}

/** What the start flow needs from the document around it. */
export interface StartOptionen {
  /** Loads and shows the practice screen; called once the child's storage is active. */
  bildschirmLaden(): Promise<unknown>;
  /**
   * Starts fetching the practice screen's code without showing it; called as soon as the
   * child is known, so the fetch overlaps the opening of the child's storage.
   */
  bildschirmVorladen?(): void;
  /**
   * Settles once what the first screen needs beyond its data is there (the page's font); the
   * chooser and the practice screen are shown only after it.
   */
  vorDemZeigen?: Promise<void>;
}

/** Opens the backend: store files inside the host, local storage otherwise. */
export function ablageWaehlen(): Promise<KinderAblage> {
  return imHost() ? dateiAblageOeffnen() : Promise.resolve(new BrowserAblage());
}

/** Runs the start flow of this page life: the chooser when asked for, else the normal start. */
export function seiteStarten(optionen: StartOptionen): Promise<void> {
  if (lesen(sitzung(), AUSWAHL_ZEIGEN) === "1") {
    entfernen(sitzung(), AUSWAHL_ZEIGEN);
    return neuWaehlen(optionen);
  }
  return starten(optionen);
}

/** The chooser's line when the list of children cannot be read at all. */
export const LISTE_NICHT_LESBAR =
  "Klackerlo kann die Liste der Kinder gerade nicht lesen. Schließe Klackerlo und starte es noch einmal.";

/** The chooser's line when the chosen child's data cannot be opened. */
export function startAbgelehnt(name: string): string {
  return "Die Sachen von " + name + " lassen sich gerade nicht öffnen. Wähle ein Kind oder leg ein neues an.";
}

// The backend and the list, or null after the chooser said that they cannot be read.
async function listeLesen(vorDemZeigen?: Promise<void>): Promise<{ ablage: KinderAblage; liste: Kinderliste } | null> {
  try {
    const ablage = await ablageWaehlen();
    return { ablage, liste: Kinderliste.ausJson(await ablage.kinderLesen()) };
  } catch {
    await vorDemZeigen;
    kinderwahlFehlerZeigen(LISTE_NICHT_LESBAR);
    return null;
  }
}

/** The normal start: the session's child, the only child, or the chooser's answer. */
export async function starten(optionen: StartOptionen): Promise<void> {
  const gelesen = await listeLesen(optionen.vorDemZeigen);
  if (gelesen == null) return;
  const { ablage, liste } = gelesen;

  const sitzungsId = lesen(sitzung(), AKTIVES_KIND);
  let kind: Kind | undefined = sitzungsId == null ? undefined : liste.finden(sitzungsId);
  let neu = false;
  // A household with one child never sees the chooser at start.
  if (kind == null && liste.kinder.length === 1) kind = liste.kinder[0];
  // The chooser stays light: the practice screen is fetched only once a child is chosen.
  if (kind == null) {
    await optionen.vorDemZeigen;
    ({ kind, neu } = await kinderWaehlen(ablage, liste));
  }
  optionen.bildschirmVorladen?.();

  // A child whose data cannot be opened never leaves the window empty: the chooser comes
  // back and says so.
  let speicher: Speicher | undefined;
  while (speicher == null) {
    try {
      speicher = await ablage.kindOeffnen(kind.id);
    } catch {
      ({ kind, neu } = await kinderWaehlen(ablage, liste, startAbgelehnt(kind.name)));
    }
  }
  // Data from before profiles goes only to the very first child, created right now.
  if (neu && liste.kinder.length === 1 && altdatenVorhanden()) await altdatenSichernUndUebernehmen(speicher);
  // The moment the child's storage is open, for the start-up benchmark's timeline.
  performance.mark("start:kind");
  aktiverSpeicherSetzen(speicher);
  if (imHost()) globalThis.klackerloVorDemSchliessen = () => verlassenVorbereiten(speicher);
  schreiben(sitzung(), AKTIVES_KIND, kind.id);

  document.getElementById("kinderwahl")?.setAttribute("hidden", "");
  const name = document.getElementById("kind-name");
  if (name != null) name.textContent = kind.name;
  const wechseln = document.getElementById("kind-wechseln");
  if (wechseln != null) {
    let einmal = false;
    wechseln.addEventListener("click", () => {
      if (einmal) return;
      einmal = true;
      entfernen(sitzung(), AKTIVES_KIND);
      schreiben(sitzung(), AUSWAHL_ZEIGEN, "1");
      void seiteNeuLaden(speicher);
    });
  }

  const sichern = document.getElementById("kind-sichern");
  if (sichern != null) kindSichernVerdrahten(sichern, kind.name, speicher);

  await optionen.vorDemZeigen;
  await optionen.bildschirmLaden();
}

/** The start after a switch request: always the chooser, then a reload into the chosen child. */
export async function neuWaehlen(optionen: Pick<StartOptionen, "vorDemZeigen"> = {}): Promise<void> {
  const gelesen = await listeLesen(optionen.vorDemZeigen);
  if (gelesen == null) return;
  await optionen.vorDemZeigen;
  const { kind } = await kinderWaehlen(gelesen.ablage, gelesen.liste);
  schreiben(sitzung(), AKTIVES_KIND, kind.id);
  await seiteNeuLaden();
}
