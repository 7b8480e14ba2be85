import { FINGER_NAMEN } from "../../core/finger.js";
import { ALLE_SPRUECHE, fingerSprueche, type Spruch } from "../../companion/sprueche.js";

/**
 * The three recordings that belong to no line of the catalog: the finger's slowness line
 * spoken for the left and right index finger and the thumb.
 */
export const ZUSATZ_AUFNAHMEN: readonly Spruch[] = Object.freeze(
  (["zeigeL", "zeigeR", "daumen"] as const).map((finger, i) => {
    const vorlage = fingerSprueche(finger).langsam[0];
    if (!vorlage) throw new Error("Die Fingerzeilen haben keine zweite Zeile für " + FINGER_NAMEN[finger]);
    return Object.freeze({ id: "frei-finger-" + (i + 1), text: vorlage.text });
  }),
);

/** Every recording there is: each line of the catalog, then the three extras. */
export function aufnahmeListe(): readonly Spruch[] {
  return [...ALLE_SPRUECHE, ...ZUSATZ_AUFNAHMEN];
}

/**
 * Words the synthesiser stresses or reads wrong, with the phonemes it should use.
 * Each entry was found by reading the synthesiser's phoneme output for every line.
 */
export const AUSSPRACHE: Readonly<Record<string, string>> = Object.freeze({
  // Stressed on the first syllable and with a long e otherwise.
  Rekord: "rek'Ort",
  // The compound's stress belongs on "Best", not on "leist".
  Bestleistung: "b'Estl,aIstUN",
  // "wachsen" has [ks]; the synthesiser reads the German ch sound.
  gewachsen: "g@v'aks@n",
  ausgewachsen: "'aUsg@v,aks@n",
  // "Zeige-" has a plain schwa, not a long e.
  Zeigefinger: "ts'aIg@f,IN3",
  // "haken" has a long a.
  hakt: "h'A:kt",
  Abgehakt: "'apg@h,A:kt",
  // A short o, as in "Monster" everywhere in German.
  Monster: "m'Onst3",
  // The "-ern" of "Wimpern" is a weak vowel, not a full "e".
  Wimpernschlag: "v'Imp3nSl,A:k",
  // "daneben" has a short first a and its stress on "ne".
  daneben: "dan'e:b@n",
  danebengegangen: "dan'e:b@ng@g,aN@n",
  // Stress on the last syllable: "drauf-LOS".
  drauflos: "draUfl'o:s",
  // Short vowels, as everywhere in German; the synthesiser reads them long.
  ran: "r'an",
  dran: "dr'an",
  drin: "dr'In",
  // Contractions: without help the apostrophe makes a pause and a short vowel.
  "hab's": "h'A:ps",
  "wird's": "v'Irts",
  "Probier's": "pro:b'i:rs",
  "Versuch's": "fErz'u:xs",
});

/**
 * Words the synthesiser pauses before, 120 to 140 ms, in longer sentences, which sounds as
 * if the monster lost its thread. Given as phonemes they lose the pause. Only where another
 * word follows: "mit" at the end of a clause is a stressed particle ("zähl jeden Fehler mit").
 */
export const OHNE_PAUSE: Readonly<Record<string, string>> = Object.freeze({
  und: "_|Unt",
  mit: "mIt",
});

const WORT = /[\p{L}]+(?:['’][\p{L}]+)?/gu;
const WORT_FOLGT = /^ \p{L}/u;

/**
 * The text as the synthesiser gets it: the words of the tables above as phonemes, a
 * dash as a spoken pause (a comma), typographic apostrophes as plain ones.
 */
export function sprechtext(text: string): string {
  return text
    .replace(/\s*[—–]\s*/g, ", ")
    .replace(WORT, (wort: string, stelle: number, ganz: string) => {
      const schlicht = wort.replace("’", "'");
      const ohnePause = WORT_FOLGT.test(ganz.slice(stelle + wort.length)) ? OHNE_PAUSE[schlicht] : undefined;
      const phoneme = AUSSPRACHE[schlicht] ?? ohnePause;
      return phoneme === undefined ? wort : `[[${phoneme}]]`;
    });
}
