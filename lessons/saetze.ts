// The practice sentences of the sentences lesson, in four groups.

/** One group of practice sentences with what it trains. */
export interface Satzgruppe {
  /** Stable identifier of the group. */
  readonly id: string;
  /** German display name. */
  readonly name: string;
  /** What the sentences of the group train. */
  readonly hinweis: string;
  /** The sentences, each one complete sentence with its final punctuation. */
  readonly stuecke: readonly string[];
}

/** The four groups of eight practice sentences each, in their fixed order. */
export const SATZGRUPPEN: readonly Satzgruppe[] = Object.freeze([
  Object.freeze({
    id: "leicht",
    name: "Kurze Sätze",
    hinweis: "Alltagssätze, wenig Umschalt, keine Zahlen",
    stuecke: Object.freeze([
      "Der Hund liegt vor der Tür und wartet auf den Postboten.",
      "Am Morgen riecht die Küche nach frischem Brot und Kakao.",
      "Wir fahren mit dem Rad zum See und nehmen Brote mit.",
      "Das Fenster steht offen, draußen singt eine Amsel.",
      "Im Herbst fällt das Laub und der Garten wird bunt.",
      "Ben sucht seine Schuhe und findet sie unter dem Bett.",
      "Nach dem Regen stehen große Pfützen auf dem Weg.",
      "Der Kater schläft auf der Heizung und schnurrt leise.",
    ]),
  }),
  Object.freeze({
    id: "umlaute",
    name: "Umlaute und ß",
    hinweis: "ä, ö, ü und ß — die Tasten rechts außen",
    stuecke: Object.freeze([
      "Die Füße sind müde, die Straße ist lang, wir machen eine Pause.",
      "Der Bär löffelt Honig und brummt zufrieden vor sich hin.",
      "Im Frühling blühen die Bäume und die Vögel bauen Nester.",
      "Größer, schöner, süßer: So redet nur die Werbung.",
      "Über der Hütte hängt ein grauer Himmel voller Wolken.",
      "Mäuse mögen Käse, aber Füchse mögen Mäuse noch lieber.",
      "Das Mädchen öffnet die Tür und grüßt höflich.",
      "Wir müssen die Gläser spülen, sonst schimpft die Oma.",
    ]),
  }),
  Object.freeze({
    id: "gross",
    name: "Mit Großbuchstaben",
    hinweis: "Umschalt üben — immer mit der anderen Hand",
    stuecke: Object.freeze([
      "Am Montag fährt Ben nach Hamburg, am Freitag kommt er zurück.",
      "Mumpel ist ein blaues Monster mit gelben Hörnern und einem Auge.",
      "In Berlin, München und Köln regnet es heute den ganzen Tag.",
      "Die Erde dreht sich um die Sonne, der Mond um die Erde.",
      "Anna, Paul und Yusuf spielen Fußball auf dem Schulhof.",
      "Das Deutsche Museum zeigt alte Flugzeuge und neue Roboter.",
      "Im Juli fahren wir an die Nordsee und suchen Muscheln.",
      "Herr Weber unterrichtet Mathe, Frau Sommer gibt Musik.",
    ]),
  }),
  Object.freeze({
    id: "zahlen",
    name: "Zahlen und Zeichen",
    hinweis: "Die obere Reihe, Punkt und Komma",
    stuecke: Object.freeze([
      "Das Buch kostet 12,90 Euro und hat 248 Seiten.",
      "Wir treffen uns um 15.30 Uhr vor dem Eingang 2.",
      "7 mal 8 ist 56, und 9 mal 9 ist 81.",
      "Der Zug fährt um 6.14 Uhr von Gleis 3 ab.",
      "Im Jahr 1969 landeten die ersten Menschen auf dem Mond.",
      "Die Klasse hat 24 Kinder, 11 Jungen und 13 Mädchen.",
      "Rezept: 500 Gramm Mehl, 2 Eier, 1 Prise Salz.",
      "Mein Rekord sind 600 Anschläge in 10 Minuten.",
    ]),
  }),
]);
