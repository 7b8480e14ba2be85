// "Kind laden …" in the chooser and "Kind sichern …" in the settings: the controls of taking
// a child along, built here and placed by their regions.
import type { KinderAblage } from "../storage/ablage.js";
import { el } from "./el.dom.js";
import type { Kind, Kinderliste } from "./kind.js";
import { ersetzenFragen, dateiLesen, kindAnbieten } from "./mitnahme.dom.js";
import { geladenSatz, gleichnamig, kindEinspielen, type Einspielen } from "./mitnahme.js";
import type { Speicher } from "../storage/speicher.js";

/** Said when the storage failed while a checked file was put in. */
export const LADEN_FEHLGESCHLAGEN = "Das Kind ließ sich nicht laden, bitte versuch es noch einmal.";

/** What the chooser lends the loading: its backend and list, its busy flag, its cards. */
export interface KinderwahlTeile {
  readonly ablage: KinderAblage;
  readonly liste: Kinderliste;
  /** Takes the chooser's busy flag; false when another action holds it or the chooser answered. */
  belegen(): boolean;
  /** Gives the busy flag back. */
  freigeben(): void;
  /** A child was added: it gets a card. */
  hinzugefuegt(kind: Kind): void;
  /** A child's data was replaced: its card shows the new stage. */
  ersetzt(kind: Kind): void;
}

/**
 * Builds the file choice "Kind laden …" with its message line and answers both for the
 * chooser to place. A chosen file is checked; a refused one changes nothing and is answered
 * with its sentence; a good one comes in as a new child or, when asked, over the child of the
 * same name.
 */
export function kindLadenBauen(teile: KinderwahlTeile, signal: AbortSignal): { wahl: HTMLElement; meldung: HTMLElement } {
  const eingabe = el("input", {
    id: "kinderwahl-datei",
    type: "file",
    accept: ".klackerlo,application/json",
    "aria-label": "Kind laden",
  });
  // The engine's own button speaks the system's language; a German one stands in for it.
  const knopf = el("label", { id: "kinderwahl-laden", class: "datei-knopf", for: "kinderwahl-datei", "aria-hidden": "true" }, "Kind laden …");
  const wahl = el("div", { class: "kind-laden" }, eingabe, knopf);
  const meldung = el("p", { id: "kinderwahl-meldung", class: "kinderwahl-meldung", "aria-live": "polite", hidden: "" });
  const melden = (satz: string): void => {
    meldung.textContent = satz;
    meldung.hidden = false;
  };

  eingabe.addEventListener(
    "change",
    () => {
      const datei = eingabe.files?.[0];
      // The same file may be chosen again after a refusal.
      eingabe.value = "";
      if (datei == null || !teile.belegen()) return;
      void (async () => {
        try {
          const gelesen = await dateiLesen(datei);
          if (!gelesen.ok) {
            melden(gelesen.satz);
            return;
          }
          const inhalt = gelesen.inhalt;
          const vorhanden = gleichnamig(teile.liste, inhalt);
          let wie: Einspielen = { als: "neu" };
          if (vorhanden != null) {
            const antwort = await ersetzenFragen(inhalt.name);
            if (antwort === "abbrechen") return;
            if (antwort === "ersetzen") wie = { als: "ersetzen", kind: vorhanden };
          }
          const kind = await kindEinspielen(teile.ablage, teile.liste, inhalt, wie);
          if (wie.als === "neu") teile.hinzugefuegt(kind);
          else teile.ersetzt(kind);
          melden(geladenSatz(inhalt));
        } catch {
          melden(LADEN_FEHLGESCHLAGEN);
        } finally {
          teile.freigeben();
        }
      })();
    },
    { signal },
  );
  return { wahl, meldung };
}

/** Wires "Kind sichern …": the open child's file, offered after its pending writes. */
export function kindSichernVerdrahten(knopf: HTMLElement, name: string, speicher: Speicher): void {
  knopf.addEventListener("click", () => void kindAnbieten(name, speicher));
}
