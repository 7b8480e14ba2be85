import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { Takt } from "./takt.js";

describe("Takt", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("ticks while shown, rests while hidden and catches up once when shown again", () => {
    const tick = vi.fn();
    const takt = new Takt(500, tick);
    takt.starten();
    takt.starten();
    vi.advanceTimersByTime(1000);
    expect(tick).toHaveBeenCalledTimes(2);
    takt.sichtbarkeit(true);
    vi.advanceTimersByTime(5000);
    expect(tick).toHaveBeenCalledTimes(2);
    expect(vi.getTimerCount()).toBe(0);
    // Resting in a hidden page, the tick is still on.
    expect(takt.laeuft).toBe(true);
    takt.sichtbarkeit(false);
    expect(tick).toHaveBeenCalledTimes(3);
    vi.advanceTimersByTime(500);
    expect(tick).toHaveBeenCalledTimes(4);
  });

  it("calls every second tick from its start even, and the tick that catches up", () => {
    const gerade: boolean[] = [];
    const takt = new Takt(500, (g) => gerade.push(g));
    takt.starten();
    vi.advanceTimersByTime(2000);
    takt.sichtbarkeit(true);
    takt.sichtbarkeit(false);
    vi.advanceTimersByTime(1000);
    takt.stoppen();
    takt.starten();
    vi.advanceTimersByTime(1000);
    expect(gerade).toEqual([false, true, false, true, true, false, true, false, true]);
  });

  it("keeps ticking while hidden as long as it is needed there, then rests", () => {
    let noetig = true;
    const tick = vi.fn(() => {
      if (tick.mock.calls.length === 3) noetig = false;
    });
    const takt = new Takt(500, tick, () => noetig);
    takt.starten();
    takt.sichtbarkeit(true);
    vi.advanceTimersByTime(5000);
    expect(tick).toHaveBeenCalledTimes(3);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("a stopped tick stays stopped when the page is shown again", () => {
    const tick = vi.fn();
    const takt = new Takt(500, tick);
    takt.starten();
    takt.sichtbarkeit(true);
    takt.stoppen();
    takt.sichtbarkeit(false);
    vi.advanceTimersByTime(2000);
    expect(tick).not.toHaveBeenCalled();
  });
});
