// The practice words the key lessons draw from, in their fixed order.

/**
 * The 217 practice words as German spells them, in their stored order: nouns with their capital
 * letter, every other word in lower case. The key lessons practise them in lower case; the
 * capitals lesson writes them as spelt, so no verb or adjective ever gets a capital it does
 * not have. Every word is standard spelling, because a child copies it as it stands.
 */
const WORTLISTE: readonly string[] = [
  "als", "alle", "Fall", "falls", "lass", "Glas", "Kalk", "Salat", "Skala", "ja", "da", "das", "dass",
  "lade", "kalt", "halt", "fast", "Sand", "leise", "Reise", "Kreis", "frei", "Feier", "Lieder",
  "Kinder", "finden", "kleine", "keine", "seine", "deine", "unser", "unter", "runter", "rund", "Ruhe",
  "ruhig", "sehen", "lesen", "reden", "legen", "nehmen", "Regen", "sinken", "denken", "danken",
  "landen", "senden", "retten", "nennen", "Feld", "Feder", "Linde", "Diesel", "sieben", "Kiste",
  "Liste", "Friede", "Haus", "Maus", "Baum", "Blume", "Wolke", "Wasser", "Winter", "Sommer", "Garten",
  "Gartenzaun", "Wiese", "Wald", "Berg", "Weg", "Brot", "Butter", "Milch", "Zucker", "Kuchen",
  "Torte", "Obst", "Apfel", "Birne", "Banane", "Hund", "Katze", "Pferd", "Vogel", "Fisch", "Maulwurf",
  "Igel", "Biber", "Monster", "Zahn", "Horn", "Auge", "Hand", "Finger", "Schuh", "Hose", "Licht",
  "Lampe", "Fenster", "Tisch", "Stuhl", "Bett", "Decke", "Boden", "Schule", "Lehrer", "Tafel",
  "Kreide", "Heft", "Buch", "Stift", "Papier", "Rechner", "Bildschirm", "Taste", "Tastatur", "Zeile",
  "Wort", "Satz", "Spiel", "spielen", "lachen", "singen", "laufen", "springen", "schwimmen", "Morgen",
  "Mittag", "Abend", "Nacht", "Stunde", "Minute", "Woche", "Monat", "Montag", "Dienstag", "Mittwoch",
  "Donnerstag", "Freitag", "Samstag", "Sonntag", "Januar", "Februar", "Sommerferien", "Schnee", "Eis",
  "Sonne", "Wind", "Sturm", "Wolken", "Nebel", "Frost", "warm", "nass", "Bruder", "Schwester",
  "Mutter", "Vater", "Oma", "Opa", "Freund", "Nachbar", "Stadt", "Dorf", "Platz", "Bahn", "Zug",
  "Auto", "Rad", "Bus", "gehen", "kommen", "bleiben", "warten", "holen", "bringen", "bauen", "malen",
  "schreiben", "rechnen", "zeichnen", "basteln", "backen", "kochen", "Füße", "Größe", "Straße",
  "Fluss", "Schlüssel", "Glück", "Stück", "Brücke", "Mädchen", "Bäcker", "Käse", "Käfer", "Hände",
  "Bäume", "Träume", "Räume", "Köpfe", "Löffel", "Möbel", "Vögel", "Königin", "grün", "kühl", "müde",
  "über", "Übung", "üben", "Frühling", "Frühstück", "Tür", "Türme", "süß",
];

/** The 217 practice words, all lower case, in their stored order. */
export const WOERTER: readonly string[] = Object.freeze(WORTLISTE.map((wort) => wort.toLowerCase()));

/** The practice words that are nouns, in lower case as `WOERTER` holds them. */
export const NOMEN: ReadonlySet<string> = new Set(
  WORTLISTE.filter((wort) => wort !== wort.toLowerCase()).map((wort) => wort.toLowerCase()),
);
