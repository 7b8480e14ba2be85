// The page side of the keystroke benchmark: scripts that run inside the document (in headless
// Chromium and in the real WebKitGTK window alike) and the engine-neutral loop that types a
// lesson or a copy through real key events.
//
// The scripts are plain JavaScript bodies of async functions, not TypeScript functions turned
// into text: tsx adds helpers to compiled functions that do not exist inside the page.

/** One measured keystroke, as the page records it. All times in milliseconds. */
export interface Anschlag {
  /** The app's handling of the text input: capture on the window to bubble on the window. */
  eingabe: number;
  /** Keydown handling (capture to bubble), or null when the text came without a keydown. */
  taste: number | null;
  /** From the keydown's capture to the end of the text input's handling, or null without keydown. */
  gesamt: number | null;
  /** The keystroke redrew the text window (the lines' first element changed). */
  umzug: boolean;
  /** The keystroke was a Backspace, handled in its keydown. */
  rueck: boolean;
  /** Wall clock (Date.now()) at the keydown's capture, or at the text input's without keydown. */
  wand: number;
  /** Time from the previous recorded keystroke's start to this one's. */
  abstand: number | null;
  /** performance.now() at the capture minus the event's own timeStamp: how long it waited. */
  warten: number;
}

/** One frame after keystrokes: how long it took to come and how long its rendering ran. */
export interface Bild {
  /** From the end of the first keystroke's handling to the frame's requestAnimationFrame callback. */
  bisRaf: number;
  /** From that callback to a message posted in it, which runs once the frame's rendering is done. */
  rendern: number;
  /** Keystrokes handled before this frame. */
  anschlaege: number;
  /** A keystroke of this frame redrew the text window. */
  umzug: boolean;
  /** Wall clock (Date.now()) at the frame's requestAnimationFrame callback. */
  wand: number;
}

/** What the page records. */
export interface Aufzeichnung {
  anschlaege: Anschlag[];
  bilder: Bild[];
  /** The same brackets around keyup, which the app does not handle: the cost of the brackets and the dispatch alone. */
  leer: number[];
}

/** What the typing loop needs to know about the page. */
export interface Zustand {
  /** The result dialog is open, so typing is locked. */
  dialog: boolean;
  /** The expected characters from the current one on (at most 300). Empty between two pieces. */
  rest: string;
  /** Keystrokes recorded so far. */
  gezaehlt: number;
}

/** An engine the benchmark drives. */
export interface Treiber {
  /** Runs a script body (an async function's body) in the page and answers its result. */
  js<T>(body: string): Promise<T>;
  /** Types the characters through real key events of the engine. */
  tippen(text: string): Promise<void>;
  /** Presses Backspace once. */
  zurueck(): Promise<void>;
}

const WARTEN = (ausdruck: string, ms = 10000) => `
  await new Promise((fertig, scheitern) => {
    const bis = Date.now() + ${ms};
    const pruefen = () => {
      if (${ausdruck}) fertig();
      else if (Date.now() > bis) scheitern(new Error("Zeit abgelaufen: " + ${JSON.stringify(ausdruck)}));
      else setTimeout(pruefen, 10);
    };
    pruefen();
  });`;

/** Waits for the start page (after the child was chosen). */
export const STARTSEITE_ABWARTEN = WARTEN('document.getElementById("startseite")?.hidden === false', 20000);

/** Creates the child "Lea" in the chooser of a fresh program and waits for the start page. */
export const KIND_ANLEGEN = `
  ${WARTEN('document.getElementById("kinderwahl")?.hidden === false', 20000)}
  document.getElementById("kinderwahl-name").value = "Lea";
  document.getElementById("kinderwahl-neu").requestSubmit();
  ${STARTSEITE_ABWARTEN}`;

/** Opens lesson mode and picks the lesson with this name in the dialog of all lessons. */
export function lektionOeffnen(name: string): string {
  return `
    document.querySelector('.rubrik[data-modus="lektion"]').click();
    [...document.querySelectorAll("#saetze .satz")].pop().click();
    const knopf = [...document.querySelectorAll("#wahl-gitter .satz")].find((k) => k.querySelector("b")?.textContent === ${JSON.stringify(name)});
    if (knopf == null) throw new Error("Lektion fehlt: " + ${JSON.stringify(name)});
    knopf.click();
    ${WARTEN('document.querySelector("#zeilen .z.dran") != null && !document.getElementById("dialog-wahl").open')}
    document.getElementById("eingabe").focus();`;
}

/** Opens copy mode with the copy text shown first and starts the copy's clock. */
export const ABSCHRIFT_STARTEN = `
  document.querySelector('.rubrik[data-modus="abschrift"]').click();
  document.getElementById("knopf-fertig").click();
  ${WARTEN('document.querySelector("#zeilen .z.dran") != null')}
  document.getElementById("eingabe").focus();
  return document.querySelectorAll("#zeilen .z").length;`;

// The recorder. Its listeners sit on the window: a capturing one runs before every listener of
// the hidden input (the target phase comes after the window's capture phase), and a bubbling
// one after all of them, the document's keydown listener included, whatever order anything
// was registered in. The app calls no stopPropagation, and for events from real input the
// engine runs the microtasks each listener left before the next listener, so the bubbling
// listener also sees the end of work the app deferred to microtasks. Work the app defers to
// timers (the key flash ends after 160 ms) is not a keystroke's own and is not counted; the
// rendering that follows is measured per frame instead: a requestAnimationFrame callback marks
// the frame's start and a message posted from it runs once the frame's style, layout and paint
// on the main thread are done.
const RECORDER = `
  if (globalThis.klackerloMessung != null) return;
  const feld = document.getElementById("eingabe");
  const zeilen = document.getElementById("zeilen");
  const m = { an: false, anschlaege: [], bilder: [], leer: [], leer0: 0, taste0: null, taste1: null, tasteStempel: 0, tasteWand: 0, eingabe0: 0, erste: null, letzterStart: null, offen: null };
  globalThis.klackerloMessung = m;
  const bildPlanen = (ende, umzug) => {
    if (m.offen != null) {
      m.offen.anschlaege++;
      m.offen.umzug ||= umzug;
      return;
    }
    const bild = { bisRaf: 0, rendern: 0, anschlaege: 1, umzug, ende, wand: 0 };
    m.offen = bild;
    requestAnimationFrame(() => {
      const raf = performance.now();
      bild.wand = Date.now();
      bild.bisRaf = raf - bild.ende;
      m.offen = null;
      const kanal = new MessageChannel();
      kanal.port1.onmessage = () => {
        bild.rendern = performance.now() - raf;
        delete bild.ende;
        m.bilder.push(bild);
        kanal.port1.close();
      };
      kanal.port2.postMessage(0);
    });
  };
  const buchen = (eingabe, taste, gesamt, rueck, start, wand, warten) => {
    const ende = performance.now();
    const umzug = zeilen.firstElementChild !== m.erste;
    m.anschlaege.push({ eingabe, taste, gesamt, umzug, rueck, wand, warten, abstand: m.letzterStart == null ? null : start - m.letzterStart });
    m.letzterStart = start;
    bildPlanen(ende, umzug);
  };
  window.addEventListener("keydown", (e) => {
    if (!m.an || e.target !== feld) return;
    m.taste0 = performance.now();
    m.tasteWand = Date.now();
    m.tasteStempel = e.timeStamp;
    m.taste1 = null;
    m.erste = zeilen.firstElementChild;
  }, { capture: true });
  window.addEventListener("keydown", (e) => {
    if (!m.an || e.target !== feld || m.taste0 == null) return;
    m.taste1 = performance.now();
    // Backspace is cancelled in its keydown and brings no text input: it is booked here.
    if (e.key === "Backspace" && e.defaultPrevented) {
      buchen(0, m.taste1 - m.taste0, m.taste1 - m.taste0, true, m.taste0, m.tasteWand, m.taste0 - m.tasteStempel);
      m.taste0 = null;
    }
  });
  window.addEventListener("keyup", (e) => {
    if (m.an && e.target === feld) m.leer0 = performance.now();
  }, { capture: true });
  window.addEventListener("keyup", (e) => {
    if (m.an && e.target === feld) m.leer.push(performance.now() - m.leer0);
  });
  window.addEventListener("beforeinput", (e) => {
    if (!m.an || e.target !== feld) return;
    m.eingabe0 = performance.now();
    m.eingabeStempel = e.timeStamp;
    // A keydown more than a second ago belongs to an earlier key (Shift, say): none here.
    if (m.taste0 != null && m.eingabe0 - m.taste0 > 1000) m.taste0 = null;
    if (m.taste0 == null) m.erste = zeilen.firstElementChild;
  }, { capture: true });
  window.addEventListener("beforeinput", (e) => {
    if (!m.an || e.target !== feld) return;
    const ende = performance.now();
    const mitTaste = m.taste0 != null && m.taste1 != null;
    const start = mitTaste ? m.taste0 : m.eingabe0;
    buchen(
      ende - m.eingabe0,
      mitTaste ? m.taste1 - m.taste0 : null,
      mitTaste ? ende - m.taste0 : null,
      false,
      start,
      mitTaste ? m.tasteWand : Date.now(),
      mitTaste ? m.taste0 - m.tasteStempel : m.eingabe0 - m.eingabeStempel,
    );
    m.taste0 = null;
  });`;

/** Installs the recorder once per page life. */
export const MESSUNG_EINBAUEN = RECORDER;

/** Empties the records and starts recording. */
export const MESSUNG_STARTEN = `
  const m = globalThis.klackerloMessung;
  m.anschlaege = []; m.bilder = []; m.leer = []; m.letzterStart = null; m.offen = null; m.taste0 = null; m.an = true;`;

/** Stops recording after the last frame came, and answers the records. */
export const MESSUNG_BEENDEN = `
  const m = globalThis.klackerloMessung;
  await new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig, 50)));
  m.an = false;
  return { anschlaege: m.anschlaege, bilder: m.bilder, leer: m.leer };`;

/** The state the typing loop acts on. */
export const ZUSTAND = `
  const spans = document.querySelectorAll("#zeilen .z");
  const dran = document.querySelector("#zeilen .z.dran");
  let rest = "";
  if (dran != null) {
    const alle = [...spans];
    const i = alle.indexOf(dran);
    rest = alle.slice(i, i + 300).map((z) => z.textContent).join("");
  }
  return { dialog: document.getElementById("dialog-ergebnis").open, rest, gezaehlt: globalThis.klackerloMessung.anschlaege.length };`;

/** Closes the result dialog like its button. */
export const DIALOG_SCHLIESSEN = `
  document.querySelector('#dialog-ergebnis button[value="weiter"]').click();
  ${WARTEN('!document.getElementById("dialog-ergebnis").open')}
  document.getElementById("eingabe").focus();`;

// Every this many keystrokes one goes wrong; every second wrong one is taken back with
// Backspace and typed again, as children do.
const FEHLER_ABSTAND = 43;
// Characters typed per look at the page; small enough that a lesson piece's end is met exactly.
const HAPPEN = 120;

function pause(ms: number): Promise<void> {
  return new Promise((r) => setTimeout(r, ms));
}

function falschFuer(zeichen: string): string {
  return zeichen === "x" ? "y" : "x";
}

/**
 * Types `anzahl` keystrokes of whatever the sheet expects: through lesson pieces (waiting out
 * the step between two, closing the result of a series) or on through a copy. Resolves, once
 * the page has recorded them, with the number of keystrokes that never arrived.
 */
export async function tippenBis(t: Treiber, anzahl: number): Promise<number> {
  let geplant = 0;
  let seitFehler = 0;
  let fehler = 0;
  let verloren = 0;
  let warteSeit = Date.now();
  const frist = Date.now() + 300000;
  while (geplant < anzahl) {
    if (Date.now() > frist) throw new Error(`typing stalled after ${geplant} keystrokes`);
    const z = await t.js<Zustand>(ZUSTAND);
    if (z.gezaehlt < geplant) {
      // A key that never arrives (none should) is given up after a while, so the run goes on.
      if (Date.now() - warteSeit < 20000) {
        await pause(10);
        continue;
      }
      verloren += geplant - z.gezaehlt;
      geplant = z.gezaehlt;
    }
    warteSeit = Date.now();
    if (z.dialog) {
      await t.js(DIALOG_SCHLIESSEN);
      continue;
    }
    if (z.rest === "") {
      await pause(20);
      continue;
    }
    let text = "";
    let i = 0;
    const abschicken = async () => {
      if (text !== "") await t.tippen(text);
      text = "";
    };
    while (i < z.rest.length && i < HAPPEN && geplant < anzahl) {
      const zeichen = z.rest[i] ?? "";
      seitFehler++;
      if (seitFehler >= FEHLER_ABSTAND && /\p{L}/u.test(zeichen)) {
        seitFehler = 0;
        fehler++;
        text += falschFuer(zeichen);
        geplant++;
        if (fehler % 2 === 0 && geplant + 2 <= anzahl) {
          await abschicken();
          await t.zurueck();
          geplant++;
          text += zeichen;
          geplant++;
        }
      } else {
        text += zeichen;
        geplant++;
      }
      i++;
    }
    await abschicken();
    warteSeit = Date.now();
  }
  // Real key events may still be on their way through the X server and the toolkit.
  const bis = Date.now() + 60000;
  for (;;) {
    const z = await t.js<Zustand>(ZUSTAND);
    if (z.gezaehlt >= geplant || Date.now() > bis) return verloren + Math.max(0, geplant - z.gezaehlt);
    await pause(20);
  }
}
