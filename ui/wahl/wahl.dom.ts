// The choice row under the sheet and the choice dialog with all lessons or all copy texts.
import { ganzzahlText } from "../../core/index.js";
import type { Vorlage } from "../../copytest/index.js";
import { LEKTIONEN, type Fortschritt, type Lektion, type Lektionsziele, zielFuer } from "../../lessons/index.js";
import { el, element } from "../../profiles/el.dom.js";

/** What the choice row reads from the screen and what its buttons ask of it. */
export interface WahlQuelle {
  readonly modus: string;
  readonly lektion: Lektion;
  readonly eigenerText: string | null;
  readonly vorlage: Vorlage;
  readonly fortschritt: Fortschritt;
  readonly lektionsziele: Lektionsziele;
  /** The configured length of a copy in minutes. */
  readonly dauerMinuten: number;
  /** The copy texts in choice order. */
  alleVorlagen(): Vorlage[];
  lektionBlaettern(schritt: number): void;
  vorlageBlaettern(schritt: number): void;
  lektionWaehlen(lektion: Lektion): void;
  vorlageWaehlen(vorlage: Vorlage): void;
  alleZeigen(): void;
  /** Opens the own-text dialog; `frisch` empties its fields first. */
  eigeneOeffnen(frisch: boolean): void;
}

function satzKnopf(klasse: string, titel: string | Node, klein: string | null, los: () => void, tooltip?: string): HTMLButtonElement {
  const knopf = el("button", { type: "button", class: klasse });
  if (tooltip != null) {
    knopf.title = tooltip;
    knopf.setAttribute("aria-label", tooltip);
  }
  if (klein == null) knopf.append(titel);
  else knopf.append(el("b", {}, titel), el("small", {}, klein));
  knopf.addEventListener("click", los);
  return knopf;
}

/** A title that starts with the drawn check mark when the lesson is passed; its text still reads "✓ …". */
function mitHaken(geschafft: boolean, text: string): string | Node {
  if (!geschafft) return text;
  return el("span", {}, el("span", { class: "zeichen-haken" }, "✓"), " " + text);
}

function stand(titel: string | Node, klein: string): HTMLElement {
  return el("div", { class: "lektion-stand" }, el("b", {}, titel), el("small", {}, klein));
}

/**
 * The progress line of a lesson; in the dialog the goal of a practised lesson has no "/min".
 * A best speed shows only once a series has set one: runs counted before any series was
 * booked, or series below the goal's accuracy, leave nothing to show but the goal.
 */
function fortschrittZeile(quelle: WahlQuelle, lektion: Lektion, imDialog: boolean): string {
  const eintrag = quelle.fortschritt.fuer(lektion.id);
  const ziel = zielFuer(lektion, quelle.lektionsziele);
  const beste = eintrag.besteApm > 0 ? "beste " + ganzzahlText(eintrag.besteApm) + "/min" : null;
  if (eintrag.geschafft) return beste == null ? "geschafft" : "geschafft, " + beste;
  if (beste != null) return beste + " · Ziel " + ganzzahlText(ziel.apm) + (imDialog ? "" : "/min");
  return "Ziel " + ganzzahlText(ziel.apm) + "/min";
}

// "in 10 Minuten", "in einer Minute".
function inMinuten(minuten: number): string {
  return minuten === 1 ? "in einer Minute" : "in " + minuten + " Minuten";
}

function eigen(vorlage: Vorlage): boolean {
  return vorlage.id.startsWith("eigen-");
}

/** Rebuilds the choice row "saetze" for the current mode. */
export function wahlZeileBauen(quelle: WahlQuelle): void {
  const zeile = element("saetze");
  if (quelle.modus === "frei") {
    zeile.replaceChildren();
    return;
  }
  const block = el("div", { class: "lektion-zeile" });
  if (quelle.modus === "abschrift") {
    const alle = quelle.alleVorlagen();
    const platz = alle.findIndex((v) => v.id === quelle.vorlage.id) + 1;
    const klein =
      "Vorlage " + platz + " von " + alle.length + " · " + quelle.vorlage.text.length + " Zeichen" +
      (eigen(quelle.vorlage) ? " · dein Text" : "");
    block.append(
      satzKnopf("satz pfeil", "‹", null, () => quelle.vorlageBlaettern(-1), "Vorige Vorlage"),
      stand(quelle.vorlage.titel, klein),
      satzKnopf("satz pfeil", "›", null, () => quelle.vorlageBlaettern(1), "Nächste Vorlage"),
      satzKnopf("satz", "Alle Vorlagen …", null, () => quelle.alleZeigen()),
    );
  } else if (quelle.eigenerText != null) {
    block.append(stand("Eigener Text", "von dir eingefügt"), satzKnopf("satz", "Alle Lektionen …", null, () => quelle.alleZeigen()));
  } else {
    const lektion = quelle.lektion;
    const geschafft = quelle.fortschritt.fuer(lektion.id).geschafft;
    const titel = mitHaken(geschafft, "Lektion " + (LEKTIONEN.indexOf(lektion) + 1) + " von " + LEKTIONEN.length + ": " + lektion.name);
    block.append(
      satzKnopf("satz pfeil", "‹", null, () => quelle.lektionBlaettern(-1), "Vorige Lektion"),
      stand(titel, fortschrittZeile(quelle, lektion, false)),
      satzKnopf("satz pfeil", "›", null, () => quelle.lektionBlaettern(1), "Nächste Lektion"),
      satzKnopf("satz", "Alle Lektionen …", null, () => quelle.alleZeigen()),
    );
  }
  zeile.replaceChildren(block);
}

/** Fills the choice dialog for the current mode and opens it. */
export function alleZeigen(quelle: WahlQuelle): void {
  const dialog = element<HTMLDialogElement>("dialog-wahl");
  const titel = element("wahl-titel");
  const hinweis = element("wahl-hinweis");
  const gitter = element("wahl-gitter");
  // A click on a grid button closes the dialog first and then acts.
  const waehle = (los: () => void) => () => {
    dialog.close("zu");
    los();
  };
  const knoepfe: HTMLButtonElement[] = [];
  if (quelle.modus === "abschrift") {
    titel.textContent = "Alle Vorlagen";
    hinweis.textContent =
      "Kurze Vorlagen werden " + inMinuten(quelle.dauerMinuten) + " mehrfach durchlaufen — die Zeichenzahl steht dabei.";
    for (const vorlage of quelle.alleVorlagen()) {
      const klasse = "satz" + (vorlage.id === quelle.vorlage.id ? " an" : "");
      const klein = vorlage.text.length + " Zeichen" + (eigen(vorlage) ? " · dein Text" : "");
      knoepfe.push(satzKnopf(klasse, vorlage.titel, klein, waehle(() => quelle.vorlageWaehlen(vorlage))));
    }
  } else {
    titel.textContent = "Alle Lektionen";
    hinweis.textContent =
      "Nichts ist gesperrt — such dir aus, was du üben willst. Von oben nach unten kommen immer ein paar neue Tasten dazu, so wie man Tippen meistens lernt.";
    for (const lektion of LEKTIONEN) {
      const geschafft = quelle.fortschritt.fuer(lektion.id).geschafft;
      let klasse = "satz";
      if (lektion === quelle.lektion && quelle.eigenerText == null) klasse += " an";
      if (geschafft) klasse += " geschafft";
      const name = mitHaken(geschafft, lektion.name);
      knoepfe.push(satzKnopf(klasse, name, fortschrittZeile(quelle, lektion, true), waehle(() => quelle.lektionWaehlen(lektion))));
    }
    if (quelle.eigenerText != null) {
      knoepfe.push(satzKnopf("satz an", "Eigener Text", "von dir eingefügt", waehle(() => quelle.eigeneOeffnen(false))));
    }
  }
  knoepfe.push(satzKnopf("satz", "+ Eigener Text", "einfügen oder aus einer Datei", waehle(() => quelle.eigeneOeffnen(true))));
  gitter.replaceChildren(...knoepfe);
  dialog.returnValue = "";
  dialog.showModal();
  // The current entry takes the focus, so the keyboard starts where the child is.
  (gitter.querySelector<HTMLElement>(".satz.an") ?? knoepfe[0])?.focus();
}
