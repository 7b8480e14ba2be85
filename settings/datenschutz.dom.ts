// The privacy statement in the settings dialog: fixed text, with the storage place told as it
// really is inside the native program or in a browser.

import { el } from "../profiles/el.dom.js";

/** Who hands out this copy of the program; a distributor fills it in, until then it is null. */
export const HERAUSGEBER: { name: string; kontakt: string[] } | null = null;

/** The date of the statement's current wording. */
export const DATENSCHUTZ_STAND = "15.12.2026";

// The native program keeps its data in the per-user application-data folder.
const DATENORDNER = "~/.local/share/de.klackerlo.Klackerlo";
const DATENORDNER_XDG = "$XDG_DATA_HOME/de.klackerlo.Klackerlo";
const ZWISCHENSPEICHER = "~/.cache/de.klackerlo.Klackerlo";

/** What the statement needs to know about where it runs. */
export interface DatenschutzUmgebung {
  /** The document runs inside the native program. */
  imHost: boolean;
  /** The publisher to name; defaults to `HERAUSGEBER`. */
  herausgeber?: { name: string; kontakt: readonly string[] } | null;
}

function abschnitt(titel: string, ...inhalt: Node[]): HTMLElement {
  return el("section", {}, el("h4", {}, titel), ...inhalt);
}

function absatz(...teile: Array<Node | string>): HTMLParagraphElement {
  return el("p", {}, ...teile);
}

/** The arrow of a path through the menus, drawn in the page's own shape; its text stays "→". */
function pfeil(): HTMLSpanElement {
  return el("span", { class: "zeichen-pfeil" }, "→");
}

/** A path through the menus in German quotes, its steps joined by the drawn arrow. */
function menuePfad(...schritte: string[]): HTMLSpanElement {
  const teile: Array<Node | string> = [];
  schritte.forEach((schritt, i) => {
    if (i > 0) teile.push(" ", pfeil(), " ");
    teile.push(schritt);
  });
  return el("span", {}, "\u201E", ...teile, "\u201C");
}

function liste(punkte: readonly string[]): HTMLUListElement {
  return el("ul", {}, ...punkte.map((punkt) => el("li", {}, punkt)));
}

function kurzGesagt(imHost: boolean): HTMLElement {
  return abschnitt(
    "Kurz gesagt",
    absatz("Klackerlo sammelt keine Daten. Keine Konten, kein Tracking, keine Werbung, keine Verbindung ins Netz."),
    absatz(
      "Das Programm hat überhaupt keine Netzwerkfunktion: Es lädt nichts nach und schickt nichts weg. " +
        "Alles, was beim Üben entsteht, bleibt auf diesem Gerät.",
    ),
    // In a browser the page itself has to be fetched once; saying nothing about it would not be honest.
    ...(imHost
      ? []
      : [
          absatz(
            "Hier läuft Klackerlo in einem Browser. Der Browser holt dabei nur die Programmdateien von der Adresse, " +
              "unter der Klackerlo liegt. Beim Üben wird nichts gesendet.",
          ),
        ]),
  );
}

function verantwortlich(herausgeber: DatenschutzUmgebung["herausgeber"]): HTMLElement {
  if (herausgeber == null) {
    return abschnitt(
      "Wer verantwortlich ist",
      absatz(
        "Verantwortlich ist, wer dieses Exemplar von Klackerlo weitergibt oder auf diesem Gerät einrichtet — " +
          "zum Beispiel die Schule, der Verein oder Sie selbst.",
      ),
      absatz(
        "Das Programm selbst schickt nichts an irgendjemanden. Es gibt also keine Stelle, bei der Daten aus " +
          "Klackerlo ankommen.",
      ),
    );
  }
  return abschnitt(
    "Wer verantwortlich ist",
    absatz("Herausgegeben wird dieses Exemplar von Klackerlo von:"),
    el("p", { class: "datenschutz-herausgeber" }, ...zeilen([herausgeber.name, ...herausgeber.kontakt])),
    absatz("Das Programm selbst schickt auch dorthin nichts."),
  );
}

// Lines of an address, separated by line breaks; the text always goes in as text.
function zeilen(texte: readonly string[]): Array<Node | string> {
  return texte.flatMap((text, i) => (i === 0 ? [text] : [el("br"), text]));
}

function daten(imHost: boolean): HTMLElement {
  const ort = imHost
    ? absatz(
        "Klackerlo legt diese Daten im Datenordner des Programms in Ihrem Benutzerverzeichnis ab: " +
          DATENORDNER +
          " (oder " +
          DATENORDNER_XDG +
          ", wenn diese Umgebungsvariable gesetzt ist). " +
          "Die Dateien, in denen Klackerlo die Daten ablegt, kann nur Ihr eigenes Benutzerkonto lesen.",
      )
    : absatz(
        "Klackerlo legt diese Daten im Speicher dieser Website in diesem Browser ab. " +
          "Sie verlassen den Browser nicht, und andere Websites kommen nicht an sie heran.",
      );
  return abschnitt(
    "Welche Daten die App verarbeitet",
    absatz("Nur auf diesem Gerät, und nur das, was zum Üben nötig ist:"),
    liste([
      "wer übt: die Namen, die bei „Wer übt“ eingetragen sind — ein Spitzname reicht",
      "die Zahlen vom Üben: welche Lektionen geschafft sind, die besten Werte, welche Zeichen und Finger oft " +
        "danebengehen und wo beim Tippen gezögert wird",
      "Mumpels Wachstum: wie groß Mumpel schon ist",
      "eigene Texte, die zum Üben und für die Abschrift hinzugefügt wurden",
      "die Einstellungen aus diesem Fenster",
    ]),
    ort,
  );
}

function nichtTut(): HTMLElement {
  return abschnitt(
    "Was die App nicht tut",
    liste([
      "Keine Server: Klackerlo spricht mit keinem Rechner im Netz.",
      "Keine Nutzungsanalyse und keine Absturzberichte.",
      "Keine Werbung.",
      "Keine Links, die aus dem Programm hinausführen.",
      "Keine Fragen nach E-Mail-Adresse, Alter oder Geburtstag.",
      "Kein Zugriff auf Kamera, Mikrofon, Kontakte, Fotos oder den Standort.",
      "Keine Käufe in der App.",
      "Keine Aufzeichnung von Tastenanschlägen außerhalb der Übungen.",
    ]),
  );
}

// Where the stored data can be looked at whole: the practice report shows an overview, and the
// statement points to the place where every stored value really is.
function ansehenOrt(imHost: boolean): string {
  return imHost
    ? "im Datenordner " + DATENORDNER + ", als Textdateien, die sich mit jedem Texteditor öffnen lassen"
    : "im Speicher dieser Website, den die Entwicklerwerkzeuge des Browsers zeigen";
}

function kinder(imHost: boolean): HTMLElement {
  return abschnitt(
    "Kinder",
    absatz(
      "Klackerlo ist für Kinder gemacht. Es fragt nur nach einem Namen, damit jedes Kind seinen eigenen Stand " +
        "wiederfindet. Es gibt keine Konten, keinen Chat und keinen Kontakt zu anderen Menschen.",
    ),
    absatz(
      "Hier in den Einstellungen können Eltern und Lehrkräfte alles einstellen, die Ziele der Lektionen ändern " +
        "und die Zahlen eines Kindes löschen. Eine Übersicht über die gespeicherten Zahlen zeigt der " +
        "„Übungsbericht“ unter „Einstellungen → Für Eltern und Lehrkräfte“ (an welchen Tagen wie lange geübt " +
        "wurde, die geschafften Lektionen, die Abschriften und die schwächsten Zeichen); ansehen können Sie " +
        "alles, was gespeichert ist, " +
        ansehenOrt(imHost) +
        ".",
    ),
  );
}

function loeschen(imHost: boolean): HTMLElement {
  const alles = imHost
    ? absatz(
        "Wenn Sie das Programm deinstallieren, bleibt der Datenordner " +
          DATENORDNER +
          " erhalten, damit nichts aus Versehen verloren geht. " +
          "Sie können ihn von Hand löschen; dann ist alles weg. " +
          "Dasselbe gilt für den Zwischenspeicher der Anzeige in " +
          ZWISCHENSPEICHER +
          ".",
      )
    : absatz(
        "Alles auf einmal löschen Sie, indem Sie in den Einstellungen Ihres Browsers die gespeicherten Daten " +
          "dieser Website entfernen.",
      );
  return abschnitt(
    "Löschen",
    absatz(
      "Die Zahlen eines Kindes löschen Sie unter ",
      menuePfad("Einstellungen", "Wer übt", "Zahlen löschen"),
      ": " +
        "Die Zahlen und Mumpels Wachstum beginnen dann von vorn. " +
        "Eigene Texte und Einstellungen bleiben dabei.",
    ),
    absatz(
      "Ein Kind ganz entfernen Sie über „Kind wechseln“: Der Mülleimer neben seinem Namen löscht alles, " +
        "was zu diesem Kind gespeichert ist.",
    ),
    alles,
  );
}

function rechte(imHost: boolean): HTMLElement {
  return abschnitt(
    "Rechte nach DSGVO",
    absatz(
      "Die Datenschutz-Grundverordnung gibt Ihnen das Recht auf Auskunft, Berichtigung, Löschung, Einschränkung " +
        "der Verarbeitung, Datenübertragbarkeit und Widerspruch. Weil Klackerlo nichts übermittelt, liegen " +
        "nirgends sonst Daten aus dem Programm: Sie üben diese Rechte direkt auf dem Gerät aus. Ansehen und " +
        "kopieren können Sie die Daten " +
        ansehenOrt(imHost) +
        "; die Einstellungen ändern und die Zahlen löschen können Sie hier, wie unter „Löschen“ beschrieben.",
    ),
    absatz("Beschweren können Sie sich jederzeit bei einer Datenschutz-Aufsichtsbehörde."),
  );
}

function aenderungen(): HTMLElement {
  return abschnitt(
    "Änderungen",
    absatz(
      "Diese Erklärung gehört zum Programm. Ändert sie sich, dann nur mit einer neuen Ausgabe von Klackerlo " +
        "und einem neuen Datum oben bei „Stand“. Aus dem Netz kann sich das Programm nicht verändern.",
    ),
  );
}

/** Fills the privacy group with the statement, after its summary; building it again replaces the old text. */
export function datenschutzBauen(gruppe: HTMLElement, umgebung: DatenschutzUmgebung): void {
  const herausgeber = umgebung.herausgeber === undefined ? HERAUSGEBER : umgebung.herausgeber;
  const zusammenfassung = gruppe.querySelector(":scope > summary");
  gruppe.replaceChildren(
    ...(zusammenfassung == null ? [] : [zusammenfassung]),
    el("p", { class: "datenschutz-stand" }, "Stand: " + DATENSCHUTZ_STAND),
    kurzGesagt(umgebung.imHost),
    verantwortlich(herausgeber),
    daten(umgebung.imHost),
    nichtTut(),
    kinder(umgebung.imHost),
    loeschen(umgebung.imHost),
    rechte(umgebung.imHost),
    aenderungen(),
  );
}
