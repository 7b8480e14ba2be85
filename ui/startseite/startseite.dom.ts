// Draws the start page: the greeting with the monster and the continue button, the path of
// lesson stations, and the two mode cards.
import { el } from "../../profiles/el.dom.js";
import { blattBild, tastaturBild } from "./modusbilder.dom.js";
import type { Moduskarte, Stand, Startseite, Station } from "./startseite.js";

/** How a screen reader hears a station's state after its name. */
const STAND_TEXTE: Readonly<Record<Stand, string>> = Object.freeze({
  geschafft: "geschafft",
  jetzt: "als Nächstes",
  offen: "noch offen",
});

// A button that runs the action on click; type "button" so no form around it is ever sent.
function knopf(klasse: string, los: () => void, attribute: Record<string, string>, ...kinder: (Node | string)[]) {
  const b = el("button", { type: "button", class: klasse, ...attribute }, ...kinder);
  b.addEventListener("click", () => los());
  return b;
}

function grussBauen(seite: Startseite): HTMLElement {
  // The greeting shows Mumpel at most about 204 px high: on a plain screen the 240 px
  // rasterisation is sharp and the engine keeps a sixth of the full picture's pixels decoded.
  const klein = seite.mumpelBild.replace(/\.webp$/, "-240.webp");
  const bild = el("img", { class: "start-mumpel", src: seite.mumpelBild, srcset: `${klein} 1x, ${seite.mumpelBild} 2x`, alt: "Mumpel", width: "533", height: "640" });
  const weiter = knopf(
    "start-weiter",
    seite.weiter.los,
    {},
    el("span", { class: "start-weiter-klein" }, "Weiter mit"),
    el("span", { class: "start-weiter-titel" }, seite.weiter.titel),
  );
  // A waiting stage comes before the lesson: its line and the golden button that collects it.
  const wartet =
    seite.wartet == null
      ? []
      : [
          el(
            "div",
            { class: "start-wartet" },
            el("p", { class: "start-wartet-satz" }, seite.wartet.satz),
            knopf("start-abholen", seite.wartet.los, {}, seite.wartet.knopf),
          ),
        ];
  return el(
    "section",
    { class: "start-gruss" + (seite.wartet == null ? "" : " wartet") },
    bild,
    el(
      "div",
      { class: "start-rede" },
      el("h2", { class: "start-hallo" }, seite.gruss),
      el("p", { class: "start-satz" }, seite.satz),
      ...wartet,
      weiter,
    ),
  );
}

// The accessible name starts with what the button shows when that is a number or letters, so
// someone who operates the page by voice can say what they see ("3", "Aa").
function stationsName(station: Station, marke: string): string {
  const gezeigt = /[\p{L}\p{N}]/u.test(marke) ? marke + " " : "";
  return gezeigt + station.name + ", " + STAND_TEXTE[station.stand];
}

function stationBauen(station: Station): HTMLLIElement {
  const marke = station.stand === "geschafft" ? "✓" : station.marke;
  return el(
    "li",
    { class: "start-station " + station.stand },
    knopf(
      "start-station-knopf",
      station.los,
      { title: station.name, "aria-label": stationsName(station, marke) },
      el("span", { class: "start-marke" }, marke),
      " ",
      el("span", { class: "start-name" }, station.name),
    ),
  );
}

function karteBauen(seite: Startseite): HTMLElement {
  return el(
    "section",
    { class: "start-karte" },
    el("h2", { class: "start-karte-titel" }, seite.kartenTitel),
    el("ol", { class: "start-weg" }, ...seite.stationen.map(stationBauen)),
  );
}

function modusBauen(modus: Moduskarte): HTMLButtonElement {
  const bild = modus.bild === "tastatur" ? tastaturBild("start-modus-bild") : blattBild("start-modus-bild");
  return knopf(
    "start-modus",
    modus.los,
    {},
    bild,
    el("span", { class: "start-modus-text" }, el("b", {}, modus.titel), el("span", {}, modus.text)),
  );
}

// Brings the current station into view: inside the sideways-scrolling path it is centred,
// and the page itself moves only as far as needed to show it (often not at all).
function jetztZeigen(container: HTMLElement): void {
  const jetzt = container.querySelector<HTMLElement>(".start-station.jetzt");
  if (jetzt === null || jetzt.getClientRects().length === 0) return;
  jetzt.scrollIntoView({ block: "nearest", inline: "center" });
}

/** Empties the container and draws the start page into it; `weg` goes under the stations. */
export function startseiteBauen(container: HTMLElement, seite: Startseite, weg?: HTMLElement): void {
  container.replaceChildren(
    grussBauen(seite),
    karteBauen(seite),
    ...(weg === undefined ? [] : [weg]),
    el("section", { class: "start-modi" }, ...seite.modi.map(modusBauen)),
  );
  jetztZeigen(container);
}
