import { FINGER_NAMEN, FINGER_REIHENFOLGE, type Finger } from "../core/index.js";

/** One line of the monster; its id also names its voice recording. */
export interface Spruch {
  readonly id: string;
  readonly text: string;
}

/** A group of lines that answer the same situation, in catalog order. */
export type Spruchgruppe = readonly Spruch[];

/** Builds a line record; keeps the tables below short to read. */
function s(id: string, text: string): Spruch {
  return Object.freeze({ id, text });
}

/** The lines said after a lesson run, grouped by what the run showed. */
export const LAUF_SPRUECHE = Object.freeze({
  zuKurz: Object.freeze([
    s("lauf-kurz-1", "Das war ein Wimpernschlag. Tipp ein paar Zeilen mehr, dann red ich mit dir."),
    s("lauf-kurz-2", "So kurz? Da hab ich ja noch nicht mal richtig hingeschaut."),
    s("lauf-kurz-3", "Ein bisschen mehr, bitte. Von drei Buchstaben kann ich nichts ablesen."),
    s("lauf-kurz-4", "Das reicht mir nicht. Noch mal, und diesmal länger."),
  ]),
  rekord: Object.freeze([
    s("lauf-rekord-1", "Neuer Rekord! So schnell warst du noch nie."),
    s("lauf-rekord-2", "Das war deine beste Runde. Ich hab's mir gemerkt."),
    s("lauf-rekord-3", "Bestleistung. Ich glaub, du übst heimlich."),
    s("lauf-rekord-4", "Rekord geknackt. Darf ich jetzt angeben?"),
  ]),
  // For a run with many misses that was also faster than the lesson's speed goal: slowing down helps.
  vieleFehler: Object.freeze([
    s("lauf-fehler-1", "Schnell warst du. Getroffen hast du eher selten."),
    s("lauf-fehler-2", "Nimm mal den Fuß vom Gas. Richtig ist wichtiger als schnell, das sag ich dir jedes Mal."),
    s("lauf-fehler-3", "Das war mehr Glückssache als Tippen. Langsamer, dann wird's was."),
    s("lauf-fehler-4", "Viele Buchstaben, wenig davon die richtigen. Versuch's ruhiger."),
  ]),
  // For a run with many misses that was not fast: a word about hitting alone, since telling a
  // slow child to slow down would be wrong.
  ungenau: Object.freeze([
    s("lauf-ungenau-1", "Da ist einiges danebengegangen. Schau genau hin, welcher Finger dran ist."),
    s("lauf-ungenau-2", "Noch zu viele Fehler. Lass jeden Finger bei seinen Tasten, dann triffst du öfter."),
  ]),
  sauberSchnellerWerden: Object.freeze([
    s("lauf-sauber-1", "Fast kein Fehler drin. Jetzt darfst du aufs Gas."),
    s("lauf-sauber-2", "So sauber tippt nicht jeder. Von mir aus gern schneller."),
    s("lauf-sauber-3", "Das sah richtig ordentlich aus. Trau dich ruhig, flotter zu tippen."),
  ]),
  ordentlich: Object.freeze([
    s("lauf-rund-1", "Sauber getippt. Weiter so."),
    s("lauf-rund-2", "Das lief glatt durch. Gefällt mir."),
    s("lauf-rund-3", "Ordentliche Runde. Nichts zu meckern — ausnahmsweise."),
    s("lauf-rund-4", "Passt. Du wirst mir langsam unheimlich."),
  ]),
  lektionGeschafft: Object.freeze([
    s("lektion-fertig-1", "Lektion geschafft! Die nächste wartet schon auf dich."),
    s("lektion-fertig-2", "Abgehakt. Du machst mich stolz, und ich bin ein Monster."),
    s("lektion-fertig-3", "Geschafft. Das war Tempo und Treffer zusammen, nicht nur eins davon."),
  ]),
} satisfies Record<string, Spruchgruppe>);

/** The lines said after free typing. */
export const FREI_SPRUECHE = Object.freeze({
  zuKurz: Object.freeze([
    s("frei-kurz-1", "Schreib ruhig weiter, ich seh sonst nicht, wo es hakt."),
    s("frei-kurz-2", "Ein paar Zeilen mehr, dann kann ich dir was Schlaues sagen."),
    s("frei-kurz-3", "So wenig? Ich hab noch nicht mal geblinzelt."),
  ]),
  zoegern: Object.freeze([
    s("frei-zoegern-1", "Vor einer Taste hältst du jedes Mal an. Die üben wir als Nächstes."),
    s("frei-zoegern-2", "Da ist eine Taste, die du jedes Mal suchen musst. Ich zeig sie dir."),
    s("frei-zoegern-3", "Eine Taste bremst dich aus. Rate mal, welche — oder schau nach unten."),
  ]),
  vieleKorrekturen: Object.freeze([
    s("frei-zurueck-1", "Du nimmst viel wieder zurück. Lieber langsamer und gleich richtig."),
    s("frei-zurueck-2", "Die Rücktaste ist deine Lieblingstaste, was? Probier's mal ohne."),
    s("frei-zurueck-3", "So viel Ausbessern kostet mehr Zeit, als langsames Tippen je gekostet hätte."),
  ]),
  rund: Object.freeze([
    s("frei-rund-1", "Das lief rund. Kaum was zurückgenommen."),
    s("frei-rund-2", "Schön gleichmäßig getippt. Genau so."),
    s("frei-rund-3", "Lief wie geschmiert. Ich hab nichts zu bemängeln."),
  ]),
} satisfies Record<string, Spruchgruppe>);

/** The word that stands for each finger in the ids of its lines. */
export const FINGER_KUERZEL: Readonly<Record<Finger, string>> = Object.freeze({
  kleinL: "klein-links",
  ringL: "ring-links",
  mittelL: "mittel-links",
  zeigeL: "zeige-links",
  daumen: "daumen",
  zeigeR: "zeige-rechts",
  mittelR: "mittel-rechts",
  ringR: "ring-rechts",
  kleinR: "klein-rechts",
});

/** The lines about one finger: one group for too many misses, one for too slow. */
export interface FingerSprueche {
  /** Said when the finger misses its keys too often (lesson runs). */
  readonly fehlgriffe: Spruchgruppe;
  /** Said when the finger is the slow one (free typing). */
  readonly langsam: Spruchgruppe;
}

/** The lines about one finger, built from the finger's id word and display name. */
export function fingerSprueche(finger: Finger): FingerSprueche {
  const wort = FINGER_KUERZEL[finger];
  const name = FINGER_NAMEN[finger];
  const streikt = s("finger-" + wort + "-1", "Dein " + name + " streikt heute ein bisschen. Den üben wir.");
  const langsam = s("finger-" + wort + "-2", "Dein " + name + " ist der langsamste von allen. Der darf mal ran.");
  const daneben = s("finger-" + wort + "-3", "Dein " + name + " trifft heute oft daneben.");
  // Each group says only what its reason line shows: a line about slowness beside a miss rate
  // would tell the child something the numbers do not.
  return Object.freeze({ fehlgriffe: Object.freeze([streikt, daneben]), langsam: Object.freeze([langsam]) });
}

/** The lines about each finger, by finger. */
export const FINGER_SPRUECHE: Readonly<Record<Finger, FingerSprueche>> = Object.freeze(
  Object.fromEntries(FINGER_REIHENFOLGE.map((f) => [f, fingerSprueche(f)])) as Record<Finger, FingerSprueche>,
);

/** The lines said on entering an area, one group per area. */
export const BEREICH_SPRUECHE = Object.freeze({
  frei: Object.freeze([
    s("bereich-frei-1", "Leeres Blatt. Schreib drauflos, hier gibt es kein Falsch."),
    s("bereich-frei-2", "Hier darfst du tippen, was du willst. Ich schau nur zu, wo du stockst."),
  ]),
  lektion: Object.freeze([
    s("bereich-lektion-1", "Such dir eine Übung aus. Ich merk mir, welche Tasten dich aufhalten."),
    s("bereich-lektion-2", "Ab in die Übung. Tempo und Treffer zählen hier beide."),
  ]),
  abschrift: Object.freeze([
    // Said before the copy starts: the time only runs once the start button is pressed.
    s("bereich-abschrift-1", "Abschreiben wie in der Schule. Die Zeit läuft erst, wenn du den Startknopf drückst."),
    s("bereich-abschrift-2", "Gleich wird's ernst. Sobald du startest, läuft die Zeit, und ich zähl jeden Fehler mit."),
  ]),
} satisfies Record<string, Spruchgruppe>);

/** The greetings at start, by how much the child has practised. */
export const GRUSS_SPRUECHE = Object.freeze({
  ersterBesuch: Object.freeze([
    s("gruss-erst-1", "Hallo, ich bin Mumpel. Leg die Finger auf die farbigen Tasten und tipp los."),
  ]),
  wiederDa: Object.freeze([
    s("gruss-wieder-1", "Schön, dass du wieder da bist. Zeig mir, was du kannst."),
    s("gruss-wieder-2", "Da bist du ja. Ich hab schon gewartet."),
    s("gruss-wieder-3", "Na endlich. Die Tasten sind ganz staubig geworden."),
  ]),
  vielGeuebt: Object.freeze([
    s("gruss-viel-1", "Du hast schon ordentlich was geübt. Heute noch ein paar dazu?"),
    s("gruss-viel-2", "Der Fleißige ist wieder da. Weiter geht's."),
    s("gruss-viel-3", "Dich muss man ja gar nicht mehr überreden."),
  ]),
} satisfies Record<string, Spruchgruppe>);

/** The line said when the device has no real keyboard. */
export const KEINE_TASTATUR: Spruch = s(
  "keine-tastatur",
  "Ohne echte Tastatur geht das nicht. Schließ eine an, dann tippen wir los.",
);

/** One line per growth stage, stage 0 to 5 in order. */
export const WACHSTUM_SPRUECHE: Spruchgruppe = Object.freeze([
  s("wachstum-0", "Hallo, ich bin Mumpel."),
  s("wachstum-1", "Schau mal, ich bin gewachsen. Das kommt vom Üben."),
  s("wachstum-2", "Schon wieder größer. Du bleibst wirklich dran."),
  s("wachstum-3", "Ich bekomme Hörner! Pass auf, was du sagst."),
  s("wachstum-4", "Guck dir meine Flügel an. So weit bringt einen Übung."),
  s("wachstum-5", "Ich bin ausgewachsen. Und du tippst inzwischen richtig gut."),
]);

/**
 * One line per stage that brings Mumpel something new to look at, stage 1 to 5 in order
 * (index 0 is stage 1): said beside the picture of the stage just reached.
 */
export const STUFEN_SPRUECHE: readonly Spruch[] = Object.freeze([
  s("stufe-1", "Jetzt hat Mumpel Punkte!"),
  s("stufe-2", "Jetzt hat Mumpel einen Schwanz!"),
  s("stufe-3", "Jetzt hat Mumpel echte Hörner!"),
  s("stufe-4", "Jetzt hat Mumpel Flügel!"),
  s("stufe-5", "Jetzt hat Mumpel große Flügel!"),
]);

/** Every line of the monster in catalog order; each one has a recording of its id. */
export const ALLE_SPRUECHE: readonly Spruch[] = Object.freeze([
  ...Object.values(LAUF_SPRUECHE).flat(),
  ...Object.values(FREI_SPRUECHE).flat(),
  ...FINGER_REIHENFOLGE.flatMap((f) => [...FINGER_SPRUECHE[f].fehlgriffe, ...FINGER_SPRUECHE[f].langsam]),
  ...Object.values(BEREICH_SPRUECHE).flat(),
  ...Object.values(GRUSS_SPRUECHE).flat(),
  KEINE_TASTATUR,
  ...WACHSTUM_SPRUECHE,
  ...STUFEN_SPRUECHE,
]);
