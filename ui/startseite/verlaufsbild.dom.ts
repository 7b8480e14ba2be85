// The charts of practice over time as SVG, each with its figures as a table: the picture for
// the eye, the table for screen readers and for print.
import { type Balkenbild, type Linienbild, ganzzahlText } from "../../core/index.js";
import { el } from "../../profiles/el.dom.js";

const SVG = "http://www.w3.org/2000/svg";

/** Creates an SVG element with attributes and children; strings become text nodes. */
export function svg(tag: string, attribute: Record<string, string | number> = {}, ...kinder: (Node | string)[]): SVGElement {
  const element = document.createElementNS(SVG, tag);
  for (const [name, wert] of Object.entries(attribute)) element.setAttribute(name, String(wert));
  element.append(...kinder);
  return element;
}

let naechsteId = 0;

// Ids for title references, unique within the page life.
function neueId(vorsilbe: string): string {
  naechsteId++;
  return vorsilbe + "-" + naechsteId;
}

// The frame every chart shares: a title for assistive technology and the grid lines with their values.
function rahmen(klasse: string, breite: number, hoehe: number, titel: string, marken: Linienbild["marken"], links: number, rechts: number): SVGElement {
  const id = neueId("bild-titel");
  const bild = svg("svg", {
    class: "verlaufsbild " + klasse,
    viewBox: `0 0 ${breite} ${hoehe}`,
    role: "img",
    "aria-labelledby": id,
    preserveAspectRatio: "xMidYMid meet",
  });
  bild.append(svg("title", { id }, titel));
  for (const marke of marken) {
    bild.append(
      svg("line", { class: "bild-gitter", x1: links, x2: breite - rechts, y1: marke.y, y2: marke.y }),
      svg("text", { class: "bild-wert", x: links - 6, y: marke.y, "text-anchor": "end", "dominant-baseline": "middle" }, ganzzahlText(marke.wert)),
    );
  }
  return bild;
}

/** A face to put at the newest point: a picture and the square of it that shows the face. */
export interface Gesicht {
  readonly bild: string;
  readonly breite: number;
  readonly hoehe: number;
  /** The square around the face in the picture's pixels: centre and side. */
  readonly x: number;
  readonly y: number;
  readonly seite: number;
}

/** The speed line with its day points coloured by accuracy, and a face at the newest one. */
export function linienSvg(bild: Linienbild, titel: string, links: number, rechts: number, gesicht?: Gesicht): SVGElement {
  // Over many days the points shrink, so the line between them still shows.
  const dicht = bild.punkte.length > 60;
  const radius = dicht ? 2.5 : 5;
  const wurzel = rahmen(dicht ? "linienbild dicht" : "linienbild", bild.breite, bild.hoehe, titel, bild.marken, links, rechts);
  for (const marke of bild.zeitmarken) {
    wurzel.append(svg("text", { class: "bild-zeit", x: marke.x, y: bild.hoehe - 6, "text-anchor": "middle" }, marke.text));
  }
  wurzel.append(svg("path", { class: "bild-linie", d: bild.pfad }));
  const letzter = bild.punkte.length - 1;
  bild.punkte.forEach((p, i) => {
    if (i === letzter && gesicht !== undefined) return;
    wurzel.append(svg("circle", { class: "bild-punkt " + p.klasse, cx: p.x, cy: p.y, r: radius }));
  });
  const neuester = bild.punkte[letzter];
  if (neuester !== undefined && gesicht !== undefined) {
    const gross = 30;
    // A window onto the face's square of the picture, ringed in the colour of the day.
    const fenster = svg(
      "svg",
      {
        class: "bild-gesicht",
        x: neuester.x - gross / 2,
        y: neuester.y - gross / 2,
        width: gross,
        height: gross,
        viewBox: `${gesicht.x - gesicht.seite / 2} ${gesicht.y - gesicht.seite / 2} ${gesicht.seite} ${gesicht.seite}`,
        "aria-hidden": "true",
      },
      svg("image", { href: gesicht.bild, width: gesicht.breite, height: gesicht.hoehe }),
    );
    wurzel.append(
      svg("circle", { class: "bild-punkt gesicht-ring " + neuester.klasse, cx: neuester.x, cy: neuester.y, r: gross / 2 + 2 }),
      fenster,
    );
  }
  return wurzel;
}

/** Bars of minutes per week, labelled under each bar by `beschriften`. */
export function balkenSvg(bild: Balkenbild, titel: string, links: number, rechts: number, beschriften: (beginn: string) => string): SVGElement {
  const wurzel = rahmen("balkenbild", bild.breite, bild.hoehe, titel, bild.marken, links, rechts);
  for (const b of bild.balken) {
    wurzel.append(
      svg("rect", { class: "bild-balken", x: b.x, y: b.y, width: b.breite, height: b.hoehe, rx: 3 }),
      svg("text", { class: "bild-zeit", x: b.x + b.breite / 2, y: bild.hoehe - 6, "text-anchor": "middle" }, beschriften(b.beginn)),
    );
  }
  return wurzel;
}

/** The colours of the points, each with what it means. */
export function legende(eintraege: readonly (readonly [string, string])[]): HTMLElement {
  return el("p", { class: "weg-legende" }, ...eintraege.map(([klasse, text]) => el("span", {}, el("span", { class: "legende-punkt " + klasse }), text)));
}

/** A table of figures: a caption, the column heads and one row of texts per entry. */
export function zahlenTabelle(klasse: string, titel: string, koepfe: readonly string[], zeilen: readonly (readonly string[])[]): HTMLTableElement {
  return el(
    "table",
    { class: "zahlen-tabelle " + klasse },
    el("caption", {}, titel),
    el("thead", {}, el("tr", {}, ...koepfe.map((k) => el("th", { scope: "col" }, k)))),
    el("tbody", {}, ...zeilen.map((zeile) => el("tr", {}, ...zeile.map((z, i) => (i === 0 ? el("th", { scope: "row" }, z) : el("td", {}, z)))))),
  );
}
