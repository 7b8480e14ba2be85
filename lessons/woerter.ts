// The practice words the key lessons draw from, in their fixed order.

/** The 219 practice words, all lower case, in their stored order. */
export const WOERTER: readonly string[] = Object.freeze([
  "als", "alle", "fall", "falls", "lass", "glas", "kalk", "salat", "skala", "ja", "da", "das",
  "dass", "lade", "kalt", "halt", "fast", "sand", "leise", "reise", "kreis", "frei", "feier",
  "lieder", "kinder", "finden", "kleine", "keine", "seine", "deine", "unser", "unter", "runter",
  "rund", "ruhe", "ruhig", "sehen", "lesen", "reden", "legen", "nehmen", "regen", "sinken",
  "denken", "danken", "landen", "senden", "retten", "nennen", "feld", "feder", "linde", "diesel",
  "sieben", "kiste", "liste", "friede", "haus", "maus", "baum", "blume", "wolke", "wasser",
  "winter", "sommer", "garten", "gartenzaun", "wiese", "wald", "berg", "weg", "brot", "butter",
  "milch", "zucker", "kuchen", "torte", "obst", "apfel", "birne", "banane", "hund", "katze",
  "pferd", "vogel", "fisch", "maulwurf", "igel", "biber", "monster", "zahn", "horn", "auge",
  "hand", "finger", "schuh", "hose", "licht", "lampe", "fenster", "tisch", "stuhl", "bett",
  "decke", "boden", "schule", "lehrer", "tafel", "kreide", "heft", "buch", "stift", "papier",
  "rechner", "bildschirm", "taste", "tastatur", "zeile", "wort", "satz", "spiel", "spielen",
  "lachen", "singen", "laufen", "springen", "schwimmen", "morgen", "mittag", "abend", "nacht",
  "stunde", "minute", "woche", "monat", "montag", "dienstag", "mittwoch", "donnerstag", "freitag",
  "samstag", "sonntag", "januar", "februar", "sommerferien", "schnee", "eis", "sonne", "wind",
  "sturm", "wolken", "nebel", "frost", "warm", "kuehl", "nass", "bruder", "schwester", "mutter",
  "vater", "oma", "opa", "freund", "nachbar", "stadt", "dorf", "strasse", "platz", "bahn", "zug",
  "auto", "rad", "bus", "gehen", "kommen", "bleiben", "warten", "holen", "bringen", "bauen",
  "malen", "schreiben", "rechnen", "zeichnen", "basteln", "backen", "kochen", "füße", "größe",
  "straße", "fluss", "schlüssel", "glück", "stück", "brücke", "mädchen", "bäcker", "käse", "käfer",
  "hände", "bäume", "träume", "räume", "köpfe", "löffel", "möbel", "vögel", "königin", "grün",
  "kühl", "müde", "über", "übung", "üben", "frühling", "frühstück", "tür", "türme", "süß",
]);
