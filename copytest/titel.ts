// Titles for own texts: from the file name, else from the text's first words.

const LAENGE = 60;

// The first characters by code point, so that a character outside the basic plane is never halved.
function anfang(text: string): string {
  return Array.from(text).slice(0, LAENGE).join("");
}

/** A title for an own text: the file name without its extension, or the text's first six words. */
export function titelFuer(text: string, dateiname?: string): string {
  if (dateiname != null) {
    const name = dateiname.replace(/\.[A-Za-z0-9]+$/, "").trim();
    if (name !== "") return anfang(name);
  }
  const worte = text.trim().split(/\s+/).slice(0, 6).join(" ");
  if (worte !== "") return anfang(worte) + " \u2026";
  return "Ohne Titel";
}
