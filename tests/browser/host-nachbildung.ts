// A stand-in for the host inside Chromium: the page gets a `klackerloHost` bridge whose
// commands are served in the test process by a small key-value store service. Its memory
// outlives page reloads and browser contexts, as the host's does; its "files" change only on
// "store.save". The page's own store client module talks to it unchanged.
import type { BrowserContext } from "playwright-core";

interface Antwort {
  ok: boolean;
  wert?: unknown;
  fehler?: string;
}

/** The stand-in store service: memory per file name, saved file texts, a command log. */
export class NachgebildeterDienst {
  /** Memory of every opened store, by file name. */
  readonly speicher = new Map<string, Map<string, unknown>>();
  /** Saved files: file name to pretty-printed JSON text. */
  readonly dateien = new Map<string, string>();
  /** Every command as "befehl datei [schluessel]". */
  readonly protokoll: string[] = [];
  /** Milliseconds each command takes, so that unfinished write-backs can be caught. */
  verzoegerung = 0;
  /** The next save of a file whose name matches fails once, as a full disk would. */
  speichernScheitertEinmal: RegExp | null = null;
  /** Every save of a file whose name matches fails while this is set. */
  speichernScheitert: RegExp | null = null;
  /** Opening a file whose name matches fails while this is set. */
  ladenScheitert: RegExp | null = null;
  private readonly griffe: string[] = [];

  /** The saved file as an object, or undefined when never saved. */
  datei(name: string): Record<string, unknown> | undefined {
    const text = this.dateien.get(name);
    return text == null ? undefined : (JSON.parse(text) as Record<string, unknown>);
  }

  /** Puts the bridge on every page of the context before any of its scripts runs. */
  async einbauen(kontext: BrowserContext): Promise<void> {
    await kontext.exposeFunction("__klackerloDienst", async (befehl: string, daten: string) =>
      JSON.stringify(await this.bedienen(befehl, JSON.parse(daten) as Record<string, unknown>)),
    );
    await kontext.addInitScript(() => {
      const dienst = (window as unknown as { __klackerloDienst(b: string, d: string): Promise<string> }).__klackerloDienst;
      (window as unknown as { klackerloHost: unknown }).klackerloHost = {
        async aufrufen(befehl: string, daten?: unknown): Promise<unknown> {
          const antwort = JSON.parse(await dienst(befehl, JSON.stringify(daten ?? {}))) as Antwort;
          if (!antwort.ok) throw new Error(antwort.fehler);
          return antwort.wert;
        },
      };
    });
  }

  private async bedienen(befehl: string, daten: Record<string, unknown>): Promise<Antwort> {
    if (this.verzoegerung > 0) await new Promise((fertig) => setTimeout(fertig, this.verzoegerung));
    try {
      if (befehl === "store.load") {
        const pfad = String(daten.path);
        this.protokoll.push(`load ${pfad}`);
        if (this.ladenScheitert?.test(pfad) === true) return { ok: false, fehler: "cannot open " + pfad };
        if (!this.speicher.has(pfad)) {
          const text = this.dateien.get(pfad);
          this.speicher.set(pfad, new Map(Object.entries(text == null ? {} : (JSON.parse(text) as object))));
        }
        let griff = this.griffe.indexOf(pfad);
        if (griff < 0) griff = this.griffe.push(pfad) - 1;
        return { ok: true, wert: griff };
      }
      const pfad = this.griffe[Number(daten.rid)];
      const speicher = pfad == null ? undefined : this.speicher.get(pfad);
      if (pfad == null || speicher == null) return { ok: false, fehler: "unknown store" };
      const schluessel = String(daten.key ?? "");
      this.protokoll.push(`${befehl.slice("store.".length)} ${pfad}${daten.key == null ? "" : " " + schluessel}`);
      switch (befehl) {
        case "store.get":
          return { ok: true, wert: { exists: speicher.has(schluessel), value: speicher.get(schluessel) } };
        case "store.set":
          speicher.set(schluessel, daten.value);
          return { ok: true, wert: null };
        case "store.delete":
          return { ok: true, wert: speicher.delete(schluessel) };
        case "store.clear":
          speicher.clear();
          return { ok: true, wert: null };
        case "store.entries":
          return { ok: true, wert: [...speicher] };
        case "store.save":
          if (this.speichernScheitertEinmal?.test(pfad) === true) {
            this.speichernScheitertEinmal = null;
            return { ok: false, fehler: "no space left on device" };
          }
          if (this.speichernScheitert?.test(pfad) === true) return { ok: false, fehler: "no space left on device" };
          this.dateien.set(pfad, JSON.stringify(Object.fromEntries(speicher), null, 2));
          return { ok: true, wert: null };
        default:
          return { ok: false, fehler: "unknown command " + befehl };
      }
    } catch (fehler) {
      return { ok: false, fehler: String(fehler) };
    }
  }
}
