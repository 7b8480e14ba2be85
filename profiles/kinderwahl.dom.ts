// The chooser: a child picks its profile, creates one or deletes one.
import type { KinderAblage } from "../storage/ablage.js";
import { el, element } from "./el.dom.js";
import { NAME_LAENGE, type Kind, type Kinderliste } from "./kind.js";
import { kindBild } from "./kindbild.js";
import { kindLadenBauen } from "./kindladen.dom.js";
import { seiteFreigeben } from "./erstesbild.dom.js";
import { loeschenBestaetigen } from "./loeschen.dom.js";
import { seiteNeuLaden } from "../storage/verlassen.dom.js";
import { AKTIVES_KIND } from "../storage/schluessel.js";
import { entfernen, lesen } from "../storage/speicher.js";
import { sitzung } from "../storage/sitzung.dom.js";

/** The chooser's result: the chosen or new child, and whether it was created here. */
export interface Auswahl {
  kind: Kind;
  neu: boolean;
}

/** The picture every card shows until the child's own stage has been read. */
const ERSTES_BILD = "/mumpel/stufe-0.webp";

/** The chooser's line when the list with a new child could not be saved. */
export const LISTE_NICHT_GESPEICHERT =
  "Das hat nicht geklappt: Klackerlo kann die Liste der Kinder gerade nicht speichern. " +
  "Vielleicht ist der Speicher voll. Bitte einen Erwachsenen um Hilfe und versuch es dann noch einmal.";

/** The chooser's line when a child could not be deleted; nothing of the child is gone. */
export function nichtGeloescht(name: string): string {
  return name + " wurde nicht gelöscht: Klackerlo kann gerade nicht speichern. Es ist noch alles da.";
}

// Shows a line under the chooser's form, or hides it for null.
function hinweisSetzen(text: string | null): void {
  const hinweis = element("kinderwahl-hinweis");
  hinweis.textContent = text ?? "";
  hinweis.hidden = text == null;
}

/**
 * Shows the chooser with only a line that says what went wrong, when not even the list of
 * children can be read: a window with a sentence instead of an empty one.
 */
export function kinderwahlFehlerZeigen(text: string): void {
  element("kinderwahl-titel").textContent = "Hallo!";
  element("kinderwahl-liste").hidden = true;
  element("kinderwahl-neu").hidden = true;
  hinweisSetzen(text);
  seiteFreigeben();
  element("kinderwahl").hidden = false;
}

/**
 * Shows the chooser for the list and completes once a child is picked or created; `hinweis`
 * is a line shown from the start, such as why the last choice could not be opened.
 */
export function kinderWaehlen(ablage: KinderAblage, liste: Kinderliste, hinweis: string | null = null): Promise<Auswahl> {
  const abschnitt = element("kinderwahl");
  const titel = element("kinderwahl-titel");
  const karten = element("kinderwahl-liste");
  const formular = element<HTMLFormElement>("kinderwahl-neu");
  const feld = element<HTMLInputElement>("kinderwahl-name");
  const los = formular.querySelector<HTMLButtonElement>('button[type="submit"]');

  const ersteNutzung = liste.kinder.length === 0;
  titel.textContent = ersteNutzung ? "Hallo! Wie heißt du?" : "Wer übt jetzt?";
  feld.maxLength = NAME_LAENGE;
  feld.placeholder = ersteNutzung ? "Dein Name" : "Neues Kind";
  if (los != null) los.textContent = ersteNutzung ? "Los geht's" : "Kind hinzufügen";
  karten.replaceChildren();
  karten.hidden = ersteNutzung;
  hinweisSetzen(hinweis);

  return new Promise((fertig) => {
    // One chooser per page life: its cards stop listening once it has answered.
    const ende = new AbortController();
    // While a profile is being written or deleted, further clicks wait, so one submit can
    // never create two children.
    let beschaeftigt = false;
    // The chooser covers the whole window: what lies beneath takes no focus and no clicks
    // until a child is chosen, so keyboard users never tab onto hidden controls.
    const dahinter = [...document.body.children].filter(
      (k): k is HTMLElement => k instanceof HTMLElement && k !== abschnitt && !(k instanceof HTMLDialogElement) && !k.inert,
    );
    const abschliessen = (auswahl: Auswahl): void => {
      if (ende.signal.aborted) return;
      ende.abort();
      for (const k of dahinter) k.inert = false;
      fertig(auswahl);
    };

    // The list is written first and the child's data cleared after it: a list that cannot be
    // written leaves everything as it was. When clearing fails, the child goes back into the
    // list; either way the card stays and the chooser says so.
    const loeschen = async (kind: Kind, karte: HTMLElement): Promise<void> => {
      if (beschaeftigt || ende.signal.aborted) return;
      beschaeftigt = true;
      try {
        if (!(await loeschenBestaetigen(kind))) return;
        hinweisSetzen(null);
        const stelle = liste.kinder.indexOf(kind);
        liste.entfernen(kind.id);
        try {
          await ablage.kinderSchreiben(liste.alsJson());
        } catch {
          liste.einfuegen(kind, stelle);
          hinweisSetzen(nichtGeloescht(kind.name));
          return;
        }
        try {
          await ablage.kindLoeschen(kind.id);
        } catch {
          liste.einfuegen(kind, stelle);
          await ablage.kinderSchreiben(liste.alsJson()).catch(() => undefined);
          hinweisSetzen(nichtGeloescht(kind.name));
          return;
        }
        if (lesen(sitzung(), AKTIVES_KIND) === kind.id) entfernen(sitzung(), AKTIVES_KIND);
        karte.remove();
        if (liste.kinder.length === 0) await seiteNeuLaden();
      } finally {
        beschaeftigt = false;
      }
    };

    // Each card's picture, by child, so that a child loaded over it shows its new stage.
    const bilder = new Map<string, HTMLImageElement>();
    const bildZeigen = (kind: Kind): void => {
      // Pictures arrive in any order; each replaces only its own card's picture.
      void kindBild((schluessel) => ablage.kindEintrag(kind.id, schluessel)).then((quelle) => {
        const bild = bilder.get(kind.id);
        if (bild != null) bild.src = quelle;
      });
    };
    const karteAnhaengen = (kind: Kind): void => {
      const karte = karteBauen(kind, ende.signal, {
      waehlen: () => {
        if (!beschaeftigt) abschliessen({ kind, neu: false });
      },
      loeschen: () => void loeschen(kind, karte),
      });
      karten.append(karte);
      const bild = karte.querySelector("img");
      if (bild != null) bilder.set(kind.id, bild);
      bildZeigen(kind);
    };
    for (const kind of liste.kinder) karteAnhaengen(kind);

    // "Kind laden …" beside the button that adds a child, its message line below the form.
    const laden = kindLadenBauen(
      {
        ablage,
        liste,
        belegen: () => {
          if (beschaeftigt || ende.signal.aborted) return false;
          beschaeftigt = true;
          hinweisSetzen(null);
          return true;
        },
        freigeben: () => {
          beschaeftigt = false;
        },
        hinzugefuegt: (kind) => {
          // The first child loaded on a new machine ends the first use.
          if (karten.hidden) {
            titel.textContent = "Wer übt jetzt?";
            feld.placeholder = "Neues Kind";
            if (los != null) los.textContent = "Kind hinzufügen";
            karten.hidden = false;
          }
          karteAnhaengen(kind);
        },
        ersetzt: bildZeigen,
      },
      ende.signal,
    );
    formular.querySelector(".kind-laden")?.remove();
    document.getElementById("kinderwahl-meldung")?.remove();
    formular.append(laden.wahl);
    formular.after(laden.meldung);

    // This listener stays after the answer: the page is still starting (or about to reload)
    // while the form may be visible, and a second Enter must not send the page to a new
    // address, which would start a page life that has lost the new child's takeover.
    formular.addEventListener("submit", (ereignis) => {
      ereignis.preventDefault();
      if (beschaeftigt || ende.signal.aborted) return;
      const name = feld.value.trim();
      if (name === "") {
        feld.focus();
        return;
      }
      beschaeftigt = true;
      hinweisSetzen(null);
      const kind = liste.anlegen(name);
      ablage.kinderSchreiben(liste.alsJson()).then(
        () => abschliessen({ kind, neu: true }),
        () => {
          // The list was not written: the child must not linger in memory, or the next
          // try would store it twice.
          liste.entfernen(kind.id);
          beschaeftigt = false;
          hinweisSetzen(LISTE_NICHT_GESPEICHERT);
          feld.focus();
        },
      );
    });

    for (const k of dahinter) k.inert = true;
    // The page is laid out from here on, so the field can take the focus.
    seiteFreigeben();
    abschnitt.hidden = false;
    if (ersteNutzung) feld.focus();
  });
}

interface KartenAktionen {
  waehlen(): void;
  loeschen(): void;
}

function karteBauen(kind: Kind, signal: AbortSignal, aktionen: KartenAktionen): HTMLElement {
  const bild = el("img", { src: ERSTES_BILD, alt: "", width: "120", height: "144" });
  // A picture that cannot be loaded leaves an empty space rather than a broken-image mark.
  bild.addEventListener("error", () => bild.classList.add("fehlt"), { signal });
  bild.addEventListener("load", () => bild.classList.remove("fehlt"), { signal });
  const knopf = el("button", { type: "button", class: "kind-knopf" }, bild, el("span", { class: "kind-knopf-name" }, kind.name));
  const beschriftung = kind.name + " löschen";
  const weg = el(
    "button",
    { type: "button", class: "kind-loeschen", "aria-label": beschriftung, title: beschriftung },
    muelleimer(),
  );
  knopf.addEventListener("click", () => aktionen.waehlen(), { signal });
  weg.addEventListener("click", () => aktionen.loeschen(), { signal });
  return el("li", { class: "kind-karte" }, knopf, weg);
}

const SVG = "http://www.w3.org/2000/svg";

// An 18 × 18 trash can drawn in the current text colour; decoration only.
function muelleimer(): SVGSVGElement {
  const svg = document.createElementNS(SVG, "svg");
  for (const [name, wert] of Object.entries({
    width: "18",
    height: "18",
    viewBox: "0 0 24 24",
    fill: "none",
    stroke: "currentColor",
    "stroke-width": "2",
    "stroke-linecap": "round",
    "stroke-linejoin": "round",
    "aria-hidden": "true",
    focusable: "false",
  })) {
    svg.setAttribute(name, wert);
  }
  for (const d of ["M4 7h16", "M10 11v6", "M14 11v6", "M6 7l1 12a2 2 0 0 0 2 2h6a2 2 0 0 0 2-2l1-12", "M9 7V4h6v3"]) {
    const pfad = document.createElementNS(SVG, "path");
    pfad.setAttribute("d", d);
    svg.append(pfad);
  }
  return svg;
}
