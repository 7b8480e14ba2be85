// The question before all practice numbers of the active child are deleted, and the deleting.
import { Wachstum } from "../../companion/index.js";
import { Statistik, Tempo, Verlauf } from "../../core/index.js";
import { Fortschritt } from "../../lessons/index.js";
import { element } from "../../profiles/el.dom.js";
import { loeschenFragen } from "../../profiles/loeschen.dom.js";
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
function zahlenLoeschenFrage(name: string): string {
  return (
    "Alle Zahlen von " +
    (name === "" ? "dir" : name) +
    " werden gelöscht, und Mumpel fängt wieder klein an. Das lässt sich nicht rückgängig machen."
  );
}

/** The question "dialog-zahlen-loeschen", opened from the settings dialog; one per page life. */
export class ZahlenLoeschenDialog {
  private readonly name = element("kind-name");
  private readonly vorDemLoeschen: () => void;
  private readonly neuLaden: () => Promise<void>;

  /** Looks up the dialog's parts. */
  constructor(optionen: ZahlenLoeschenOptionen) {
    for (const id of ["dialog-zahlen-loeschen", "zahlen-loeschen-text"]) element(id);
    this.vorDemLoeschen = optionen.vorDemLoeschen;
    this.neuLaden = optionen.neuLaden ?? (() => seiteNeuLaden());
  }

  /** Asks over the settings dialog; only "Löschen" deletes, any other close leaves everything. */
  oeffnen(): void {
    const frage = zahlenLoeschenFrage((this.name.textContent ?? "").trim());
    void loeschenFragen("dialog-zahlen-loeschen", "zahlen-loeschen-text", frage).then((ja) => {
      if (ja) this.loeschen();
    });
  }

  private loeschen(): void {
    this.vorDemLoeschen();
    Statistik.vergessen();
    Tempo.vergessen();
    Fortschritt.vergessen();
    Wachstum.vergessen();
    Verlauf.vergessen();
    entfernen(aktiverSpeicher(), REKORD_APM);
    void this.neuLaden();
  }
}
