// The own-text dialog: paste a text or load a text file, see at once what cleaning makes of it,
// save it as an own text and practise it; the saved texts can be practised or deleted.
import { bereinigen, type EigeneTexte, titelFuer } from "../../copytest/index.js";
import { el, element } from "../../profiles/el.dom.js";
import { HOECHSTLAENGE, hinweisFuer, KEINE_TEXTDATEI, loeschFrage, zuLangText } from "./eigenehinweise.js";

export { HOECHSTLAENGE } from "./eigenehinweise.js";

/** The file line before a file is chosen. */
const KEINE_DATEI = "keine Datei gewählt";

/** What the own-text dialog needs of the screen controller. */
export interface EigeneZiel {
  /** The controller's loaded own texts; the dialog changes and saves this very record. */
  readonly eigeneTexte: EigeneTexte;
  /** Practises the own text with this id (copy text or lesson text, by mode). */
  eigenenTextUeben(id: string): void;
  /** Rebuilds the choice row, which lists the own texts too. */
  wahlZeileBauen(): void;
  /** Gives the focus back to the hidden input of the practice screen. */
  eingabeFokussieren(): void;
}

/** Options of the own-text dialog. */
export interface EigeneOptionen {
  /** The page runs inside the native host, where the texts stay on this device. */
  imHost: boolean;
  /** The yes/no question before deleting; the platform's prompt by default. */
  bestaetigen?: (frage: string) => boolean;
}

const ERKLAERUNG_IM_HOST =
  "Füg einen Text ein oder nimm ihn aus einer Textdatei. Er bleibt auf diesem Gerät und steht dann als Lektion und als Vorlage für die Abschrift bereit.";

/** The dialog "dialog-eigener"; one per page life. */
export class EigenerTextDialog {
  private readonly dialog = element<HTMLDialogElement>("dialog-eigener");
  private readonly titel = element<HTMLInputElement>("eigener-titel");
  private readonly datei = element<HTMLInputElement>("eigener-datei");
  private readonly dateiname = element("eigener-dateiname");
  private readonly text = element<HTMLTextAreaElement>("eigener-text");
  private readonly hinweis = element("eigener-hinweis");
  private readonly warnung = element("eigener-warnung");
  private readonly liste = element("eigener-liste");
  private readonly nehmen = element<HTMLButtonElement>("eigener-nehmen");
  private readonly bestaetigen: (frage: string) => boolean;

  /** Looks up the dialog's elements and installs its handlers. */
  constructor(
    private readonly ziel: EigeneZiel,
    optionen: EigeneOptionen,
  ) {
    this.bestaetigen = optionen.bestaetigen ?? ((frage) => window.confirm(frage));
    if (optionen.imHost) element("eigener-erklaerung").textContent = ERKLAERUNG_IM_HOST;
    this.text.addEventListener("input", () => this.hinweisAktualisieren());
    this.datei.addEventListener("change", () => void this.dateiLaden());
    this.dialog.querySelector("form")?.addEventListener("submit", (e) => this.absenden(e));
    this.dialog.addEventListener("close", () => this.geschlossen());
  }

  /** Opens the dialog empty, with the saved texts listed. */
  eigeneTexteOeffnen(): void {
    this.titel.value = "";
    this.text.value = "";
    // A file chosen before would not fire a change when it is chosen again.
    this.datei.value = "";
    this.dateiname.textContent = KEINE_DATEI;
    this.warnungZeigen(null);
    this.hinweis.textContent = "";
    this.zeigen();
  }

  /** Shows the dialog again as it was left, without emptying it. */
  wiederZeigen(): void {
    this.zeigen();
  }

  /** Refreshes the count line and the warning from the text field. */
  hinweisAktualisieren(): void {
    const { zaehlung, warnung } = hinweisFuer(this.text.value);
    this.hinweis.textContent = zaehlung;
    this.warnungZeigen(warnung);
  }

  /** Rebuilds the list of saved own texts. */
  eigeneListeZeigen(): void {
    const texte = this.ziel.eigeneTexte.alle();
    if (texte.length === 0) {
      this.liste.replaceChildren(el("li", { class: "hinweis-zeile" }, "Noch keine eigenen Texte gespeichert."));
      return;
    }
    this.liste.replaceChildren(
      ...texte.map((vorlage) => {
        const ueben = el("button", { type: "button" }, "üben");
        ueben.addEventListener("click", () => {
          this.ziel.eigenenTextUeben(vorlage.id);
          this.dialog.close("abbrechen");
        });
        const loeschen = el("button", { type: "button" }, "löschen");
        loeschen.addEventListener("click", () => this.loeschen(vorlage.id, vorlage.titel));
        return el(
          "li",
          { class: "eigene-zeile" },
          el("b", {}, vorlage.titel),
          " ",
          el("small", {}, vorlage.text.length + " Zeichen"),
          ueben,
          loeschen,
        );
      }),
    );
  }

  private zeigen(): void {
    this.eigeneListeZeigen();
    this.dialog.returnValue = "";
    if (!this.dialog.open) this.dialog.showModal();
  }

  private warnungZeigen(text: string | null): void {
    this.warnung.textContent = text ?? "";
    this.warnung.hidden = text == null;
  }

  private loeschen(id: string, titel: string): void {
    if (!this.bestaetigen(loeschFrage(titel))) return;
    const texte = this.ziel.eigeneTexte;
    texte.entfernen(id);
    texte.speichern();
    this.eigeneListeZeigen();
    this.ziel.wahlZeileBauen();
  }

  private async dateiLaden(): Promise<void> {
    const datei = this.datei.files?.[0];
    this.dateiname.textContent = datei?.name ?? KEINE_DATEI;
    if (datei == null) return;
    let inhalt: string;
    try {
      inhalt = await datei.text();
    } catch {
      // A file that cannot be read counts like one that is no text file.
      this.warnungZeigen(KEINE_TEXTDATEI);
      return;
    }
    if (inhalt.includes("\u0000")) {
      this.warnungZeigen(KEINE_TEXTDATEI);
      return;
    }
    this.text.value = inhalt;
    if (this.titel.value.trim() === "") this.titel.value = titelFuer(inhalt, datei.name);
    this.hinweisAktualisieren();
  }

  private absenden(e: SubmitEvent): void {
    // A text that is too long keeps the dialog open with the warning, so nothing typed is lost.
    if (e.submitter !== this.nehmen) return;
    const laenge = bereinigen(this.text.value).text.length;
    if (laenge <= HOECHSTLAENGE) return;
    e.preventDefault();
    this.warnungZeigen(zuLangText(laenge));
  }

  private geschlossen(): void {
    if (this.dialog.returnValue !== "nehmen") {
      this.ziel.eingabeFokussieren();
      return;
    }
    const { text } = bereinigen(this.text.value);
    if (text === "" || text.length > HOECHSTLAENGE) {
      this.ziel.eingabeFokussieren();
      return;
    }
    const titel = this.titel.value.trim() || titelFuer(text);
    const texte = this.ziel.eigeneTexte;
    const vorlage = texte.hinzufuegen(titel, text);
    texte.speichern();
    this.ziel.eigenenTextUeben(vorlage.id);
    this.ziel.wahlZeileBauen();
  }
}
