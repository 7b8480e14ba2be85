// The two small pictures of the start page's mode cards, drawn as inline SVG in a 64-unit
// square: a keyboard for free practice, a sheet with a clock for the copy-text test.

const SVG = "http://www.w3.org/2000/svg";

type Werte = Record<string, string | number>;

// One SVG element with its attributes; numbers are written as they are.
function svg<K extends keyof SVGElementTagNameMap>(tag: K, werte: Werte = {}, ...kinder: Node[]): SVGElementTagNameMap[K] {
  const knoten = document.createElementNS(SVG, tag);
  for (const [name, wert] of Object.entries(werte)) knoten.setAttribute(name, String(wert));
  knoten.append(...kinder);
  return knoten;
}

// A top-to-bottom gradient between two colours.
function verlauf(id: string, oben: string, unten: string): SVGLinearGradientElement {
  return svg(
    "linearGradient",
    { id, x1: 0, y1: 0, x2: 0, y2: 1 },
    svg("stop", { offset: 0, "stop-color": oben }),
    svg("stop", { offset: 1, "stop-color": unten }),
  );
}

// The picture's frame: decorative, so screen readers skip it; the card's text names the mode.
function rahmen(klasse: string, ...inhalt: Node[]): SVGSVGElement {
  return svg(
    "svg",
    { class: klasse, viewBox: "0 0 64 64", width: 58, height: 58, "aria-hidden": "true", focusable: "false" },
    ...inhalt,
  );
}

const TASTENFARBE = "#fdf4de";

/** The free-practice picture: a blue keyboard with two rows of keys and a space bar. */
export function tastaturBild(klasse: string): SVGSVGElement {
  const id = "modusbild-tastatur-verlauf";
  const tasten: SVGElement[] = [];
  const taste = (x: number, y: number, breite: number, hoehe: number) =>
    svg("rect", { x, y, width: breite, height: hoehe, rx: 1.6, fill: TASTENFARBE });
  for (let i = 0; i < 6; i += 1) tasten.push(taste(10 + 8 * i, 23, 6, 6));
  for (let i = 0; i < 5; i += 1) tasten.push(taste(14 + 8 * i, 31, 6, 6));
  tasten.push(taste(18, 40, 28, 5));
  return rahmen(
    klasse,
    svg("defs", {}, verlauf(id, "#8fd0f5", "#3f8fd0")),
    svg("rect", { x: 5, y: 18, width: 54, height: 32, rx: 9, fill: `url(#${id})`, stroke: "#2a4fa8", "stroke-width": 2 }),
    ...tasten,
  );
}

/** The copy-text picture: a sheet with a folded corner, three lines of writing and a clock. */
export function blattBild(klasse: string): SVGSVGElement {
  const id = "modusbild-uhr-verlauf";
  const tinte = "#b08a50";
  const zeile = (laenge: number, y: number) =>
    svg("line", { x1: 15, y1: y, x2: 15 + laenge, y2: y, stroke: tinte, "stroke-width": 2.5, "stroke-linecap": "round" });
  const zeiger = (x2: number, y2: number) =>
    svg("line", { x1: 46, y1: 46, x2, y2, stroke: "#5a3d0a", "stroke-width": 2.5, "stroke-linecap": "round" });
  return rahmen(
    klasse,
    svg("defs", {}, verlauf(id, "#ffe08a", "#f0c24a")),
    // The sheet, its top right corner cut off and folded over.
    svg("path", {
      d: "M9 6H37L47 16V57H9Z",
      fill: TASTENFARBE,
      stroke: tinte,
      "stroke-width": 2,
      "stroke-linejoin": "round",
    }),
    svg("path", { d: "M37 6V16H47", fill: "none", stroke: tinte, "stroke-width": 2, "stroke-linejoin": "round" }),
    zeile(22, 22),
    zeile(26, 30),
    zeile(18, 38),
    svg("circle", { cx: 46, cy: 46, r: 13, fill: `url(#${id})`, stroke: "#a5781a", "stroke-width": 2 }),
    zeiger(46, 39),
    zeiger(50.5, 49.5),
  );
}
