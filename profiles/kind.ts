// The children's profiles and their stored list.
import { neueKindId } from "./kindid.js";

/** Longest name, in UTF-16 code units. */
export const NAME_LAENGE = 20;

/** One child's profile: a fixed id that names its storage, and a name. */
export class Kind {
  /** Ten characters of a-z and 0-9, fixed at creation. */
  readonly id: string;
  /** 1 to 20 characters, trimmed before it was cut. */
  readonly name: string;
  /** Further members a stored profile carried; written back unchanged. */
  readonly weitere: Readonly<Record<string, unknown>>;

  /** A profile with this id and name, and any further stored members. */
  constructor(id: string, name: string, weitere: Record<string, unknown> = {}) {
    this.id = id;
    this.name = name;
    this.weitere = weitere;
  }

  /** The stored form: "id" and "name" first, then the further members. */
  alsObjekt(): Record<string, unknown> {
    return { id: this.id, name: this.name, ...this.weitere };
  }
}

// An id names the child's store file: only letters and digits keep that name a plain file
// name inside the data folder.
const BRAUCHBARE_ID = /^[a-z0-9]+$/;

/** Whether an id can name a child's storage (letters a-z and digits only). */
export function idBrauchbar(id: string): boolean {
  return BRAUCHBARE_ID.test(id);
}

/** The list of profiles in creation order. */
export class Kinderliste {
  /** The profiles; new ones are appended. */
  readonly kinder: Kind[];
  /**
   * Stored profiles whose id can name no storage (a damaged or foreign list): left out of
   * the list, so the others start normally, and written back unchanged after them.
   */
  readonly beiseite: readonly Record<string, unknown>[];

  /** A list holding these profiles, and stored entries kept aside. */
  constructor(kinder: Kind[] = [], beiseite: readonly Record<string, unknown>[] = []) {
    this.kinder = kinder;
    this.beiseite = beiseite;
  }

  /** Creates a child with a fresh id and the trimmed name cut to 20 units; a blank name fails. */
  anlegen(name: string, idGeber: () => string = neueKindId): Kind {
    const gekuerzt = name.trim().slice(0, NAME_LAENGE);
    if (gekuerzt === "") throw new Error("Name fehlt");
    const kind = new Kind(idGeber(), gekuerzt);
    this.kinder.push(kind);
    return kind;
  }

  /** The first profile with this id, or undefined. */
  finden(id: string): Kind | undefined {
    return this.kinder.find((kind) => kind.id === id);
  }

  /** Removes every profile with this id. */
  entfernen(id: string): void {
    for (let i = this.kinder.length - 1; i >= 0; i -= 1) {
      if (this.kinder[i]?.id === id) this.kinder.splice(i, 1);
    }
  }

  /** Compact JSON: {"kinder":[{"id":…,"name":…},…]}, the entries kept aside last. */
  alsJson(): string {
    return JSON.stringify({ kinder: [...this.kinder.map((kind) => kind.alsObjekt()), ...this.beiseite] });
  }

  /** Puts a profile back at a place of the list, as after a removal that has to be undone. */
  einfuegen(kind: Kind, stelle: number): void {
    this.kinder.splice(Math.max(0, Math.min(stelle, this.kinder.length)), 0, kind);
  }

  /** Reads a stored list; unreadable text gives an empty list, malformed entries are dropped. */
  static ausJson(text: string | null): Kinderliste {
    if (text == null || text === "") return new Kinderliste();
    let daten: unknown;
    try {
      daten = JSON.parse(text);
    } catch {
      return new Kinderliste();
    }
    const eintraege = (daten as { kinder?: unknown } | null)?.kinder;
    if (!Array.isArray(eintraege)) return new Kinderliste();
    const kinder: Kind[] = [];
    const beiseite: Record<string, unknown>[] = [];
    for (const eintrag of eintraege as unknown[]) {
      if (typeof eintrag !== "object" || eintrag === null) continue;
      const { id, name, ...weitere } = eintrag as Record<string, unknown>;
      if (typeof id !== "string" || typeof name !== "string") continue;
      if (idBrauchbar(id)) kinder.push(new Kind(id, name, weitere));
      else beiseite.push(eintrag as Record<string, unknown>);
    }
    return new Kinderliste(kinder, beiseite);
  }
}
