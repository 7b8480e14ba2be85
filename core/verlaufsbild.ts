// The geometry of the charts of practice over time: scales and SVG paths, without a page.

import { scaleBand, scaleLinear, scalePoint } from "d3-scale";
import { curveMonotoneX, line } from "d3-shape";
import type { Genauigkeitsklasse, Tagespunkt, Wochenminuten } from "./verlaufsicht.js";

/** Room around the plot for the axis labels, in the chart's own units. */
export interface Rand {
  readonly oben: number;
  readonly rechts: number;
  readonly unten: number;
  readonly links: number;
}

/** A value on the vertical axis and where it stands. */
export interface Marke {
  readonly wert: number;
  readonly y: number;
}

/** A label on the horizontal axis and where it stands. */
export interface Zeitmarke {
  readonly text: string;
  readonly x: number;
}

/** A line of speeds with one point per day. */
export interface Linienbild {
  readonly breite: number;
  readonly hoehe: number;
  /** The SVG path of the line. */
  readonly pfad: string;
  readonly punkte: readonly { readonly x: number; readonly y: number; readonly klasse: Genauigkeitsklasse; readonly tag: string }[];
  readonly marken: readonly Marke[];
  readonly zeitmarken: readonly Zeitmarke[];
}

/** Bars of minutes, one per week. */
export interface Balkenbild {
  readonly breite: number;
  readonly hoehe: number;
  readonly balken: readonly { readonly x: number; readonly y: number; readonly breite: number; readonly hoehe: number; readonly beginn: string }[];
  readonly marken: readonly Marke[];
  /** The floor of the bars. */
  readonly grundY: number;
}

/** The chart's margins unless a caller gives its own. */
export const RAND: Rand = { oben: 12, rechts: 16, unten: 26, links: 40 };

// About one grid line per 30 units of height, so the axis labels never crowd.
function markenAnzahl(hoehe: number, rand: Rand): number {
  return Math.max(2, Math.floor((hoehe - rand.oben - rand.unten) / 30));
}

// Round to a tenth of a unit: the paths stay short and look the same.
function r(wert: number): number {
  return Math.round(wert * 10) / 10;
}

/**
 * The line of the days' speeds, points coloured by accuracy; the speed axis starts at 0, so
 * the line's height means the same on every day. `beschriften` gives the text of a day.
 */
export function linienBild(
  punkte: readonly Tagespunkt[],
  breite: number,
  hoehe: number,
  beschriften: (tag: string) => string,
  rand: Rand = RAND,
): Linienbild {
  const x = scalePoint<number>()
    .domain(punkte.map((_, i) => i))
    .range([rand.links, breite - rand.rechts])
    .padding(0.5);
  const hoechste = Math.max(10, ...punkte.map((p) => p.apm));
  const anzahl = markenAnzahl(hoehe, rand);
  // A little room above the fastest day instead of a rounded top, which on a low chart could
  // leave half of it empty.
  const y = scaleLinear().domain([0, hoechste * 1.1]).range([hoehe - rand.unten, rand.oben]);
  const lage = punkte.map((p, i) => ({ x: r(x(i) ?? 0), y: r(y(p.apm)), klasse: p.klasse, tag: p.tag }));
  const pfad = line<{ x: number; y: number }>()
    .x((p) => p.x)
    .y((p) => p.y)
    .curve(curveMonotoneX)(lage);
  // About one label per 90 units of width, always the first and the newest day.
  const schritt = Math.max(1, Math.ceil(punkte.length / Math.max(1, Math.floor((breite - rand.links - rand.rechts) / 90))));
  const zeitmarken: Zeitmarke[] = [];
  for (let i = punkte.length - 1; i >= 0; i -= schritt) {
    const p = lage[i];
    if (p !== undefined) zeitmarken.unshift({ text: beschriften(p.tag), x: p.x });
  }
  return {
    breite,
    hoehe,
    pfad: pfad ?? "",
    punkte: lage,
    marken: y.ticks(anzahl).map((wert) => ({ wert, y: r(y(wert)) })),
    zeitmarken,
  };
}

/** Bars of the minutes per week, the axis from 0 to at least 10 minutes. */
export function balkenBild(wochen: readonly Wochenminuten[], breite: number, hoehe: number, rand: Rand = RAND): Balkenbild {
  const x = scaleBand<string>()
    .domain(wochen.map((w) => w.beginn))
    .range([rand.links, breite - rand.rechts])
    .paddingInner(0.25)
    .paddingOuter(0.15);
  const hoechste = Math.max(10, ...wochen.map((w) => w.minuten));
  const anzahl = markenAnzahl(hoehe, rand);
  const y = scaleLinear().domain([0, hoechste]).range([hoehe - rand.unten, rand.oben]).nice(anzahl);
  const grundY = r(y(0));
  return {
    breite,
    hoehe,
    balken: wochen.map((w) => {
      const oben = r(y(w.minuten));
      return { x: r(x(w.beginn) ?? 0), y: oben, breite: r(x.bandwidth()), hoehe: r(grundY - oben), beginn: w.beginn };
    }),
    marken: y.ticks(anzahl).map((wert) => ({ wert, y: r(y(wert)) })),
    grundY,
  };
}
