// The page's side of the host bridge. The host injects this script into the top frame of
// its window before any script of the document runs. It places `klackerloHost` on the
// page, whose `aufrufen` hands a command to the relay in the host's isolated script world
// (by a "klackerlo-anfrage" event carrying JSON text) and settles with the relay's
// "klackerlo-antwort" event. Only text crosses between the two worlds.
{
  interface Offen {
    erfuellen: (wert: unknown) => void;
    verwerfen: (fehler: Error) => void;
    frist: ReturnType<typeof setTimeout>;
  }
  interface Antwort {
    id: number;
    ok: boolean;
    wert?: unknown;
    fehler?: string;
  }

  const offen = new Map<number, Offen>();
  let naechsteId = 1;
  // A command the host leaves unanswered fails after this long like a refused one, so the
  // commands after it (the write-back of a child's numbers) go on.
  const ANTWORTFRIST_MS = 10000;

  const istAntwort = (wert: unknown): wert is Antwort =>
    typeof wert === "object" &&
    wert !== null &&
    typeof (wert as Antwort).id === "number" &&
    typeof (wert as Antwort).ok === "boolean";

  window.addEventListener("klackerlo-antwort", (ereignis) => {
    const detail: unknown = (ereignis as CustomEvent<unknown>).detail;
    if (typeof detail !== "string") return;
    let antwort: unknown;
    try {
      antwort = JSON.parse(detail);
    } catch {
      return;
    }
    if (!istAntwort(antwort)) return;
    const wartend = offen.get(antwort.id);
    if (wartend === undefined) return;
    offen.delete(antwort.id);
    clearTimeout(wartend.frist);
    if (antwort.ok) wartend.erfuellen(antwort.wert);
    else wartend.verwerfen(new Error(antwort.fehler ?? "Unbekannter Fehler des Hosts"));
  });

  const host = Object.freeze({
    aufrufen(befehl: string, daten?: unknown): Promise<unknown> {
      return new Promise<unknown>((erfuellen, verwerfen) => {
        const id = naechsteId++;
        let text: string;
        try {
          text = JSON.stringify({ id, befehl: String(befehl), daten });
        } catch (fehler) {
          verwerfen(new Error("Die Daten des Befehls sind kein JSON: " + String(fehler)));
          return;
        }
        const frist = setTimeout(() => {
          // A late answer finds no entry any more and is dropped.
          if (!offen.delete(id)) return;
          verwerfen(new Error("Der Host hat nicht rechtzeitig geantwortet: " + String(befehl)));
        }, ANTWORTFRIST_MS);
        offen.set(id, { erfuellen, verwerfen, frist });
        window.dispatchEvent(new CustomEvent("klackerlo-anfrage", { detail: text }));
      });
    },
  });

  Object.defineProperty(window, "klackerloHost", {
    value: host,
    enumerable: false,
    configurable: false,
    writable: false,
  });
}
