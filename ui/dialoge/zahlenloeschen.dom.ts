// The question before all practice numbers of the active child are deleted, and the deleting.
import { Wachstum } from "../../companion/index.js";
import { Statistik, Tempo } from "../../core/index.js";
import { Fortschritt } from "../../lessons/index.js";
import { element } from "../../profiles/el.dom.js";
import { seiteNeuLaden } from "../../storage/verlassen.dom.js";
import { REKORD_APM } from "../../storage/schluessel.js";
import { aktiverSpeicher, entfernen } from "../../storage/speicher.js";

/** Options of the delete-numbers dialog. */
export interface ZahlenLoeschenOptionen {
  /** Runs right before deleting: the controller stops saving its records, so none comes back. */
  vorDemLoeschen: () => void;
  /** Reloads the page once the storage has written everything back; `seiteNeuLaden` by default. */
  neuLaden?: () => Promise<void>;
}

/** The question for the child of this name, or for "dir" when no name is shown. */
export function zahlenLoeschenFrage(name: string): string {
  return (
    "Alle geübten Zahlen von " +
    (name === "" ? "dir" : name) +
    " werden gelöscht, und Mumpel fängt wieder klein an. Das lässt sich nicht rückgängig machen."
  );
}

/** The dialog "dialog-zahlen-loeschen", opened from the settings dialog; one per page life. */
export class ZahlenLoeschenDialog {
  private readonly dialog = element<HTMLDialogElement>("dialog-zahlen-loeschen");
  private readonly frage = element("zahlen-loeschen-text");
  private readonly name = element("kind-name");
  private readonly vorDemLoeschen: () => void;
  private readonly neuLaden: () => Promise<void>;

  /** Looks up the dialog and installs its close handler. */
  constructor(optionen: ZahlenLoeschenOptionen) {
    this.vorDemLoeschen = optionen.vorDemLoeschen;
    this.neuLaden = optionen.neuLaden ?? (() => seiteNeuLaden());
    this.dialog.addEventListener("close", () => this.geschlossen());
  }

  /** Fills the question and shows the dialog over the settings dialog. */
  oeffnen(): void {
    this.frage.textContent = zahlenLoeschenFrage((this.name.textContent ?? "").trim());
    this.dialog.returnValue = "";
    if (!this.dialog.open) this.dialog.showModal();
    // The harmless answer has the focus, so a hasty Enter deletes nothing.
    this.dialog.querySelector<HTMLButtonElement>('button[value="abbrechen"]')?.focus();
  }

  private geschlossen(): void {
    // Any other close leaves everything as it was, and the settings dialog open beneath.
    if (this.dialog.returnValue !== "loeschen") return;
    this.vorDemLoeschen();
    Statistik.vergessen();
    Tempo.vergessen();
    Fortschritt.vergessen();
    Wachstum.vergessen();
    entfernen(aktiverSpeicher(), REKORD_APM);
    void this.neuLaden();
  }
}
