/**
 * Harness for tests of the real Klackerlo window under Xvfb.
 *
 * The tests drive `klackerlo-probe`, a test-only build of the host with a control channel
 * on standard input and output (see shell/host/probe_main.cpp). CTest runs every
 * `*.test.ts` in shell/tests/window/ and tests/host/ as a test of its own, through
 * `npx vitest run --config shell/tests/window/vitest.config.ts <file>`, with the probe's
 * path in KLACKERLO_PROBE. By hand, after building:
 *
 *   KLACKERLO_PROBE=<builddir>/shell/klackerlo-probe \
 *     npx vitest run --config shell/tests/window/vitest.config.ts tests/host/x.test.ts
 *
 * A test file starts one X server for all its tests and a fresh data folder per program
 * life it wants to test:
 *
 *   import { Probe, frischeUmgebung, xvfbStarten, type Xvfb } from "../../shell/tests/window/harness.js";
 *
 *   let xvfb: Xvfb;
 *   beforeAll(async () => { xvfb = await xvfbStarten(); });
 *   afterAll(async () => { await xvfb.stoppen(); });
 *
 *   it("keeps a value", async () => {
 *     const umgebung = frischeUmgebung();            // fresh HOME and XDG_DATA_HOME
 *     const probe = await Probe.starten(xvfb, umgebung);   // resolves once the document loaded
 *     await probe.js("localStorage.setItem('a', '1')");    // body of an async function
 *     expect(await probe.js("return document.title")).toBe("Klackerlo");
 *     await probe.storeClient("const s = await store.load('x.json', {autoSave: false, defaults: {}}); await s.set('k', 1);");
 *     expect(await probe.schliessen()).toEqual({ code: 0, signal: null });
 *     expect(umgebung.datei("x.json")).toBe('{\n  "k": 1\n}');
 *     umgebung.aufraeumen();
 *   });
 *
 * `probe.js(body)` runs body in the page's own world as the body of an async function
 * (use `return` and `await`) and resolves with its JSON result or rejects with the page's
 * error. `probe.storeClient(body)` does the same with `store` bound to the page-side store
 * client module (storage/store.ts), talking to the real host. `probe.fenster()` answers
 * the window's state, `probe.groesse(w, h)` asks for a new size, `probe.neuGeladen()`
 * resolves at the next finished load (after `location.reload()`), `probe.schliessen()`
 * closes the window like its close button and resolves with the exit, `probe.beendet` is
 * the exit, `probe.aktiviert()` resolves when a later start raised the window (over a
 * session bus the test brings in `extraEnv`; by default the probe has none), and
 * `probe.stderr` what the program wrote to standard error. Start the probe
 * again with the same `umgebung` to test a second run on the same data.
 */
import { spawn, type ChildProcess } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import ts from "typescript";

/** An X server of the test's own. */
export interface Xvfb {
  /** The display name, such as ":7". */
  display: string;
  /** Stops the server. */
  stoppen(): Promise<void>;
}

/** Starts Xvfb on a display number that is free; the server itself picks and reports it. */
export async function xvfbStarten(): Promise<Xvfb> {
  const server = spawn(
    "Xvfb",
    ["-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
    { stdio: ["ignore", "ignore", "pipe", "pipe"] },
  );
  let fehler = "";
  server.stderr?.on("data", (d: Buffer) => (fehler += d.toString()));
  const display = await new Promise<string>((erfuellen, verwerfen) => {
    let text = "";
    const zeit = setTimeout(() => verwerfen(new Error("Xvfb did not start: " + fehler)), 15000);
    (server.stdio[3] as NodeJS.ReadableStream).on("data", (d: Buffer) => {
      text += d.toString();
      if (text.includes("\n")) {
        clearTimeout(zeit);
        erfuellen(":" + text.trim());
      }
    });
    server.on("exit", () => {
      clearTimeout(zeit);
      verwerfen(new Error("Xvfb ended: " + fehler));
    });
  });
  return {
    display,
    stoppen: () => beenden(server),
  };
}

/** A fresh home and data folder for one or more program lives. */
export interface Umgebung {
  home: string;
  /** XDG_DATA_HOME of the program. */
  daten: string;
  /** The application-data folder, where the store files live. */
  appDaten: string;
  /** The contents of a store file, or null when it does not exist. */
  datei(name: string): string | null;
  /** Removes the folders. */
  aufraeumen(): void;
}

/** Script text for `Probe.js` that waits until the page expression `ausdruck` holds. */
export const ABWARTEN = (ausdruck: string): string => `
  await new Promise((fertig) => {
    const pruefen = () => (${ausdruck} ? fertig() : setTimeout(pruefen, 5));
    pruefen();
  });`;

/** The application identifier that names the data folder. */
export const APP_ID = "de.klackerlo.Klackerlo";

/** Makes a fresh home and data folder below the system's temporary folder. */
export function frischeUmgebung(): Umgebung {
  const wurzel = mkdtempSync(join(tmpdir(), "klackerlo-fenster-"));
  const daten = join(wurzel, "daten");
  const appDaten = join(daten, APP_ID);
  return {
    home: join(wurzel, "home"),
    daten,
    appDaten,
    datei: (name) => {
      const pfad = join(appDaten, name);
      return existsSync(pfad) ? readFileSync(pfad, "utf8") : null;
    },
    // The engine's processes may still write below the home folder a moment after the
    // program ended; a folder they keep filling is left to the system's temporary cleanup
    // rather than failing the test that used it.
    aufraeumen: () => {
      try {
        rmSync(wurzel, { recursive: true, force: true, maxRetries: 20, retryDelay: 250 });
      } catch (fehler) {
        process.stderr.write(`left ${wurzel} behind: ${String(fehler)}\n`);
      }
    },
  };
}

/** The window's state as the probe reports it. */
export interface FensterZustand {
  titel: string;
  rolle: string;
  breite: number;
  hoehe: number;
  x: number;
  y: number;
  minBreite: number;
  minHoehe: number;
  bildschirmBreite: number;
  bildschirmHoehe: number;
  sichtbar: boolean;
  veraenderbar: boolean;
  dekoriert: boolean;
  symbolBreite: number;
  symbolHoehe: number;
  symbolAlpha: boolean;
  uri: string;
}

/** How the program ended. */
export interface Ende {
  code: number | null;
  signal: NodeJS.Signals | null;
}

interface Wartend {
  erfuellen: (wert: unknown) => void;
  verwerfen: (fehler: Error) => void;
}

const STORE_QUELLE = resolve(import.meta.dirname, "../../../storage/store.ts");

/** A running probe with its window. */
export class Probe {
  /** What the program wrote to standard error so far. */
  stderr = "";
  /** Resolves when the program has ended. */
  readonly beendet: Promise<Ende>;

  private readonly wartend = new Map<number, Wartend>();
  private naechsteId = 1;
  private ladeWarter: Array<(uri: string) => void> = [];
  private aktivWarter: Array<() => void> = [];
  private rest = "";
  private storeModul: string | null = null;

  private constructor(private readonly prozess: ChildProcess) {
    this.beendet = new Promise<Ende>((erfuellen) => {
      prozess.on("exit", (code, signal) => {
        for (const w of this.wartend.values()) w.verwerfen(new Error("the probe ended"));
        this.wartend.clear();
        erfuellen({ code, signal });
      });
    });
    prozess.stderr?.on("data", (d: Buffer) => (this.stderr += d.toString()));
    prozess.stdout?.on("data", (d: Buffer) => this.lesen(d.toString()));
  }

  /**
   * Starts the probe on the X server with the given folders; resolves after the first load.
   * With `eigeneGruppe` the program leads a process group of its own, which its web
   * processes join, as when it is started from a terminal: `process.kill(-probe.pid(), s)`
   * then signals all of them at once.
   */
  static async starten(
    xvfb: Xvfb,
    umgebung: Umgebung,
    extraEnv: Record<string, string> = {},
    { eigeneGruppe = false }: { eigeneGruppe?: boolean } = {},
  ): Promise<Probe> {
    const pfad = process.env["KLACKERLO_PROBE"];
    if (pfad === undefined || pfad === "") throw new Error("KLACKERLO_PROBE names no probe");
    const env: Record<string, string> = {};
    for (const name of ["PATH", "LANG", "LC_ALL", "TMPDIR"]) {
      const wert = process.env[name];
      if (wert !== undefined) env[name] = wert;
    }
    // The engine's own switches reach the program, so a benchmark can compare them.
    for (const [name, wert] of Object.entries(process.env)) if ((name.startsWith("WEBKIT_") || name.startsWith("JSC_")) && wert !== undefined) env[name] = wert;
    Object.assign(env, {
      DISPLAY: xvfb.display,
      HOME: umgebung.home,
      XDG_DATA_HOME: umgebung.daten,
      // Keeps the accessibility bridge from looking for a bus the tests do not have.
      NO_AT_BRIDGE: "1",
      // No session bus unless a test brings its own: without one every start runs on its
      // own, and none can start a bus by X11 autolaunch that later probes would share.
      DBUS_SESSION_BUS_ADDRESS: "disabled:",
      ...extraEnv,
    });
    const prozess = spawn(pfad, [], { env, stdio: ["pipe", "pipe", "pipe"], detached: eigeneGruppe });
    const probe = new Probe(prozess);
    const geladen = probe.neuGeladen();
    const ende = probe.beendet.then((e) => {
      throw new Error(`the probe ended before loading (${JSON.stringify(e)}): ${probe.stderr}`);
    });
    try {
      await Promise.race([geladen, ende, zeitLimit(30000, "the document did not load")]);
    } catch (fehler) {
      await probe.beenden();
      throw fehler;
    }
    return probe;
  }

  /** Runs body as an async function in the page's own world; resolves with its result. */
  js<T = unknown>(body: string): Promise<T> {
    return this.senden("js " + JSON.stringify(body)) as Promise<T>;
  }

  /** Runs body with `store` bound to the page-side store client module. */
  storeClient<T = unknown>(body: string): Promise<T> {
    this.storeModul ??= ts.transpileModule(readFileSync(STORE_QUELLE, "utf8"), {
      compilerOptions: { target: ts.ScriptTarget.ES2022, module: ts.ModuleKind.ESNext },
    }).outputText;
    const laden =
      `const url = URL.createObjectURL(new Blob([${JSON.stringify(this.storeModul)}], ` +
      `{ type: "text/javascript" }));\n` +
      "const store = await import(url);\nURL.revokeObjectURL(url);\n";
    return this.js<T>(laden + body);
  }

  /** The window's state. */
  fenster(): Promise<FensterZustand> {
    return this.senden("fenster") as Promise<FensterZustand>;
  }

  /** Asks the window for a new inner size. */
  async groesse(breite: number, hoehe: number): Promise<void> {
    await this.senden(`groesse ${breite} ${hoehe}`);
  }

  /** Resolves with the URI at the next finished load of the document. */
  neuGeladen(): Promise<string> {
    return new Promise((erfuellen) => this.ladeWarter.push(erfuellen));
  }

  /** Resolves when a later start of the program has raised this window. */
  aktiviert(): Promise<void> {
    return new Promise((erfuellen) => this.aktivWarter.push(erfuellen));
  }

  /** Closes the window like its close button; resolves with the program's end. */
  async schliessen(zeit = 10000): Promise<Ende> {
    await this.senden("schliessen");
    return Promise.race([this.beendet, zeitLimit(zeit, "the program did not end after closing")]);
  }

  /** The program's process id. */
  pid(): number {
    return this.prozess.pid ?? -1;
  }

  /** Ends the program by force if it still runs. */
  async beenden(): Promise<void> {
    if (this.prozess.exitCode === null && this.prozess.signalCode === null) {
      this.prozess.kill("SIGKILL");
      await this.beendet;
    }
  }

  private senden(zeile: string): Promise<unknown> {
    const id = this.naechsteId++;
    return new Promise((erfuellen, verwerfen) => {
      this.wartend.set(id, { erfuellen, verwerfen });
      this.prozess.stdin?.write(`${id} ${zeile}\n`);
    });
  }

  private lesen(text: string): void {
    this.rest += text;
    let ende: number;
    while ((ende = this.rest.indexOf("\n")) >= 0) {
      const zeile = this.rest.slice(0, ende);
      this.rest = this.rest.slice(ende + 1);
      let nachricht: { id?: number; ok?: boolean; wert?: unknown; fehler?: string; ereignis?: string; uri?: string };
      try {
        nachricht = JSON.parse(zeile) as typeof nachricht;
      } catch {
        continue;
      }
      if (nachricht.ereignis === "geladen") {
        const warter = this.ladeWarter;
        this.ladeWarter = [];
        for (const w of warter) w(nachricht.uri ?? "");
        continue;
      }
      if (nachricht.ereignis === "aktiviert") {
        const warter = this.aktivWarter;
        this.aktivWarter = [];
        for (const w of warter) w();
        continue;
      }
      if (nachricht.id === undefined) continue;
      const w = this.wartend.get(nachricht.id);
      if (w === undefined) continue;
      this.wartend.delete(nachricht.id);
      if (nachricht.ok === true) w.erfuellen(nachricht.wert);
      else w.verwerfen(new Error(nachricht.fehler ?? "unknown error"));
    }
  }
}

/** A private session bus of a test's own. */
export interface Sitzungsbus {
  /** The value for DBUS_SESSION_BUS_ADDRESS. */
  adresse: string;
  /** Stops the bus and removes its folder. */
  stoppen(): Promise<void>;
}

/** Starts a session bus that starts no services and lets everyone own every name. */
export async function sitzungsbusStarten(): Promise<Sitzungsbus> {
  const ordner = mkdtempSync(join(tmpdir(), "klackerlo-bus-"));
  const konfiguration = join(ordner, "bus.conf");
  writeFileSync(
    konfiguration,
    `<busconfig><type>session</type><listen>unix:dir=${ordner}</listen>` +
      `<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>` +
      `<allow own="*"/><allow receive_type="method_call"/><allow receive_type="method_return"/>` +
      `<allow receive_type="error"/><allow receive_type="signal"/></policy></busconfig>`,
  );
  const bus = spawn("dbus-daemon", ["--config-file=" + konfiguration, "--nofork", "--print-address=1"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const adresse = await new Promise<string>((erfuellen, verwerfen) => {
    let text = "";
    bus.stdout.on("data", (d: Buffer) => {
      text += d.toString();
      if (text.includes("\n")) erfuellen(text.trim());
    });
    bus.on("exit", () => verwerfen(new Error("dbus-daemon ended: " + text)));
  });
  return {
    adresse,
    stoppen: async () => {
      await beenden(bus);
      rmSync(ordner, { recursive: true, force: true });
    },
  };
}

/** Runs an X client (xwininfo, xprop) on the test's display and answers its output. */
export function xBefehl(xvfb: Xvfb, befehl: string, argumente: string[]): Promise<string> {
  return new Promise((erfuellen, verwerfen) => {
    const kind = spawn(befehl, argumente, { env: { ...process.env, DISPLAY: xvfb.display } });
    let aus = "";
    kind.stdout.on("data", (d: Buffer) => (aus += d.toString()));
    kind.on("error", verwerfen);
    kind.on("exit", (code) => (code === 0 ? erfuellen(aus) : verwerfen(new Error(`${befehl} failed: ${aus}`))));
  });
}

function zeitLimit(ms: number, text: string): Promise<never> {
  return new Promise((_, verwerfen) => setTimeout(() => verwerfen(new Error(text)), ms).unref());
}

async function beenden(prozess: ChildProcess): Promise<void> {
  if (prozess.exitCode !== null || prozess.signalCode !== null) return;
  const ende = new Promise<void>((erfuellen) => prozess.on("exit", () => erfuellen()));
  prozess.kill("SIGTERM");
  await ende;
}
