// Probes of the keystroke benchmark that look past the typing itself: keystrokes dispatched
// from the page, frames while nothing is typed, the rendering a single kind of change costs,
// and style sheets injected to compare (the program's own style sheets stay as they are).
// Like the recorder, these are plain JavaScript bodies of async functions.

/** Handler times of keystrokes dispatched from the page, and which of them moved the text window. */
export interface Stoss {
  zeiten: number[];
  umzuege: number[];
  /** Wall time of the whole burst. */
  gesamt: number;
}

/**
 * Types the next `anzahl` expected characters by dispatching text-input events on the hidden
 * input from the page itself, all in one task: the app's own handler runs for each (the same
 * one real keys reach), but no frame comes between them, so every read of the lines' geometry
 * pays for the layout the keystroke before left.
 */
export function synthetischTippen(anzahl: number): string {
  return `
    const feld = document.getElementById("eingabe");
    const zeilen = document.getElementById("zeilen");
    const zeiten = [];
    const umzuege = [];
    const anfang = performance.now();
    for (let i = 0; i < ${anzahl}; i++) {
      const dran = document.querySelector("#zeilen .z.dran");
      if (dran == null) break;
      const e = new InputEvent("beforeinput", { inputType: "insertText", data: dran.textContent, cancelable: true, bubbles: true });
      const erste = zeilen.firstElementChild;
      const t0 = performance.now();
      feld.dispatchEvent(e);
      const t = performance.now() - t0;
      zeiten.push(t);
      if (zeilen.firstElementChild !== erste) umzuege.push(t);
    }
    return { zeiten, umzuege, gesamt: performance.now() - anfang };`;
}

/** Counts requestAnimationFrame callbacks and their rendering for `ms` while nothing is typed. */
export function leerlaufMessen(ms: number): string {
  return `
    const abstaende = [];
    const rendern = [];
    let letzte = null;
    const bis = performance.now() + ${ms};
    await new Promise((fertig) => {
      const bild = () => {
        const raf = performance.now();
        if (letzte != null) abstaende.push(raf - letzte);
        letzte = raf;
        const kanal = new MessageChannel();
        kanal.port1.onmessage = () => { rendern.push(performance.now() - raf); kanal.port1.close(); };
        kanal.port2.postMessage(0);
        if (raf < bis) requestAnimationFrame(bild); else setTimeout(fertig, 50);
      };
      requestAnimationFrame(bild);
    });
    return { abstaende, rendern };`;
}

/** Rules that stop every animation and transition and drop every shadow. */
export const RUHIG_CSS = "*, *::before, *::after { animation: none !important; transition: none !important; box-shadow: none !important; }";

/** The smallest step of performance.now() in the page, in milliseconds. */
export const TAKTAUFLOESUNG = `
  let kleinste = Infinity;
  for (let i = 0; i < 20; i++) {
    const a = performance.now();
    let b = a;
    while (b === a) b = performance.now();
    kleinste = Math.min(kleinste, b - a);
  }
  return kleinste;`;

/**
 * The rules this benchmark proposes for the style sheets, injected to compare: every
 * character carries the same (invisible) shadow, so moving the current mark changes paint
 * only; the next key's ring pulses three times by its opacity on a layer of its own, which
 * the compositor animates without painting, and then stays; every key carries a transform,
 * so a flash does not turn one on; the images with drop shadows get layers of their own, so
 * their filters are not run again whenever something near them is laid out.
 */
export const VORSCHLAG_CSS =
  ".z, .z.dran { box-shadow: 0 0 transparent; } " +
  ".taste { transform: translateY(0); } " +
  ".taste.dran { animation: none; } " +
  ".taste.dran::before { content: ''; position: absolute; inset: 0; border-radius: inherit; pointer-events: none; " +
  "box-shadow: inset 0 0 0 3px rgba(22, 32, 60, 0.55); animation: taste-puls-deckkraft 1.4s ease-in-out 3; } " +
  "@keyframes taste-puls-deckkraft { 50% { opacity: 0.2; } } " +
  ".mumpel, .marke-logo { will-change: transform; }";

/** How long the proposed pulse runs before the next key's ring stands still. */
export const VORSCHLAG_PULS_MS = 3 * 1400;

/** Puts a style sheet of the benchmark's own into the page (replacing an earlier one); "" removes it. */
export function stilSetzen(regeln: string): string {
  return `
    document.getElementById("bench-stil")?.remove();
    if (${JSON.stringify(regeln)} !== "") {
      const stil = document.createElement("style");
      stil.id = "bench-stil";
      stil.textContent = ${JSON.stringify(regeln)};
      document.head.append(stil);
    }`;
}

/**
 * The main-thread rendering of a frame after one kind of change, averaged over eight frames
 * with a pause between: nothing, one character's mark (colour only), the current mark moved
 * on, a measure tile's text, a key flash; and a forced layout after the mark moved. Answers
 * milliseconds per kind. Nothing of the app runs meanwhile, and every mark and text it
 * touched is put back at the end.
 */
export const BILDKOSTEN = `
  const bild = () => new Promise((f) => requestAnimationFrame(() => {
    const t = performance.now();
    const k = new MessageChannel();
    k.port1.onmessage = () => { k.port1.close(); f(performance.now() - t); };
    k.port2.postMessage(0);
  }));
  const spans = [...document.querySelectorAll("#zeilen .z")];
  const dran = Math.max(0, spans.findIndex((z) => z.classList.contains("dran")));
  const vorher = new Map();
  const span = (i) => {
    const z = spans[Math.min(spans.length - 1, dran + i)];
    if (!vorher.has(z)) vorher.set(z, z.className);
    return z;
  };
  const tasten = [...document.querySelectorAll(".taste")];
  const kachel = document.getElementById("wert-2");
  const alt = kachel.textContent;
  const arten = {
    nichts: () => {},
    farbe: (i) => { span(40 + i).className = "z getippt"; },
    marke: (i) => { span(20 + i).className = "z"; span(21 + i).className = "z dran"; },
    kachel: (i) => { kachel.textContent = String(900 + i); },
    blinken: (i) => { tasten[15 + i]?.classList.add("treffer"); },
  };
  const aus = {};
  for (const [name, tun] of Object.entries(arten)) {
    await bild(); await bild();
    let summe = 0;
    for (let i = 0; i < 8; i++) { tun(i); summe += await bild(); await new Promise((f) => setTimeout(f, 40)); }
    aus[name] = summe / 8;
  }
  for (const t of tasten) t.classList.remove("treffer");
  const zeilen = document.getElementById("zeilen");
  void zeilen.offsetHeight;
  const t0 = performance.now();
  for (let i = 0; i < 20; i++) { span(30 + i).className = "z"; span(31 + i).className = "z dran"; void zeilen.offsetHeight; }
  aus.markeLayout = (performance.now() - t0) / 20;
  kachel.textContent = alt;
  for (const [z, klasse] of vorher) z.className = klasse;
  return aus;`;

