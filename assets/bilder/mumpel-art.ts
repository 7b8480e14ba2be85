/**
 * What every part of Mumpel's drawing shares: the proportions of a stage, the geometry
 * worked out from them, the palette and the pen.
 */

/** A point as a share of the arm's length: outwards from the shoulder, and downwards. */
export type Punkt = readonly [number, number];

/** One arm's pose: the elbow's bend and where the hand ends up. */
export interface Arm {
  knick: Punkt;
  hand: Punkt;
  /** A fist with the thumb held up instead of an open hand. */
  daumen?: boolean;
}

/** Both arms; `winkt` adds motion lines beside the right hand. */
export interface Haltung {
  links: Arm;
  rechts: Arm;
  winkt?: boolean;
}

/** The proportions and features that change as Mumpel grows. */
export interface Gestalt {
  /** Height of the body from the soles to the top of the head. */
  hoehe: number;
  /** Half the body's widest width. */
  halbeBreite: number;
  /** Where the body is widest, as a share of its height from the top. */
  breitesteStelle: number;
  /** Radius of the eye. */
  auge: number;
  /** Radius of the iris as a share of the eye's. */
  iris: number;
  /** Horn size: below 1 round buds, from 1 real curved horns. */
  horn: number;
  /** Wing span as a share of the full wings; 0 for none. */
  fluegel: number;
  /** Arm length as a share of the body height. */
  arm: number;
  /** How the arms are held. */
  haltung: Haltung;
  /** Dark spots on head and flanks. */
  flecken: number;
  /** The young monster's curl on top of the head. */
  locke: boolean;
  /** Size of the tail with its yellow tip; 0 for none. */
  schwanz: number;
  /** A proud brow over the eye. */
  braue: boolean;
  /** How far the smiling lower lid rises, as a share of the eye's height; 0 for none. */
  lachen: number;
  /** The grin: half width as a share of `halbeBreite`, depth as a share of that width. */
  mund: { breite: number; tiefe: number };
  /** Little golden stars around him: he is celebrating. */
  funken?: boolean;
  /** The eye squeezed shut with joy, drawn as an upward arc. */
  augeZu?: boolean;
}

/** The geometry every part hangs on, worked out once per stage. */
export interface Mass {
  g: Gestalt;
  mitte: number;
  boden: number;
  oben: number;
  unten: number;
  breitY: number;
  augeY: number;
}

/** The palette; every colour opaque. */
export const FARBE = {
  umriss: "#1b4780",
  hautHell: "#7ec3f2",
  haut: "#3f8fd0",
  hautTief: "#2d6fb3",
  hautSchatten: "#2a64a6",
  bauchHell: "#cdeafc",
  bauch: "#a6d7f6",
  // Dark enough to read on the blue at the size of the monster corner.
  fleck: "#1f4f92",
  glanz: "#bfe3fb",
  hornHell: "#ffe89a",
  horn: "#f0c24a",
  hornTief: "#d89e2a",
  hornUmriss: "#9a6b12",
  iris: "#2a4fa8",
  irisHell: "#4f86d6",
  pupille: "#0b1530",
  weiss: "#ffffff",
  augeSchatten: "#dde7f3",
  mund: "#3a1633",
  zunge: "#f27d93",
  wange: "#f7a9c4",
  fluegelHell: "#bfe6fb",
  fluegel: "#8fd0f5",
  fluegelAder: "#2f72b3",
} as const;

/** Outline width, the same in every stage so the stages look drawn with one pen. */
export const STRICH = 7;

/** A coordinate rounded to a tenth, so the SVG text stays short and stable. */
export const z = (n: number): string => (Math.round(n * 10) / 10).toString();
