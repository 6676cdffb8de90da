// The page's benchmark (make bench-web), never a test: the full chain script played in headless
// chromium one frame per animation frame, every frame drawn. Prints the main thread's work per
// frame (the longest after the first, how many over 16.7 ms), the time from navigation to the
// first frame drawn, and the bytes transferred, compressed and not. Targets: no frame over
// 16.7 ms after the first, the first frame within 2 s on loopback, under 8 MB compressed.
'use strict';
const fs = require('fs');
const path = require('path');
const t = require('./web-test.js');

const SCRIPT = process.env.BENCH_SCRIPT || 'full-chain';

// Records, for every frame the game asks for, how long the main thread worked on it: from the
// animation frame's callback to the game's next request.
function recordFrames() {
  const original = window.requestAnimationFrame.bind(window);
  window.veloraFrames = [];
  let started = null;
  window.requestAnimationFrame = (callback) => {
    const now = performance.now();
    if (started !== null) window.veloraFrames.push({ at: started, work: now - started });
    return original((time) => { started = performance.now(); callback(time); });
  };
}

async function run(base, out) {
  const context = await t.launch();
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  let compressed = 0, decoded = 0;
  session.on('Network.dataReceived', (e) => { decoded += e.dataLength; });
  session.on('Network.loadingFinished', (e) => { compressed += e.encodedDataLength; });
  await page.addInitScript(recordFrames);
  const log = [];
  t.watch(page, log);
  await page.goto(`${base}?script=${SCRIPT}&size=${t.SIZE.width}x${t.SIZE.height}&loopback-only`);
  const status = await t.waitForExit(page, 1800);
  const frames = await page.evaluate(() => window.veloraFrames);
  const work = frames.slice(1).map((f) => f.work);
  const sorted = [...work].sort((a, b) => a - b);
  const over = work.filter((w) => w > 1000 / 60).length;
  const figures = {
    script: SCRIPT, status, frames: frames.length,
    // The first frame is drawn when its work ends, counted from the navigation's start.
    firstFrameMs: Number((frames[0] ? frames[0].at + frames[0].work : 0).toFixed(1)),
    firstFrameWorkMs: Number((frames[0] ? frames[0].work : 0).toFixed(1)),
    longestFrameMs: Number((sorted[sorted.length - 1] || 0).toFixed(1)),
    medianFrameMs: Number((sorted[Math.floor(sorted.length / 2)] || 0).toFixed(2)),
    p99FrameMs: Number((sorted[Math.floor(sorted.length * 0.99)] || 0).toFixed(1)),
    framesOver16_7ms: over,
    transferredCompressedMB: Number((compressed / 1e6).toFixed(2)),
    transferredDecodedMB: Number((decoded / 1e6).toFixed(2)),
  };
  fs.mkdirSync(out, { recursive: true });
  fs.writeFileSync(path.join(out, 'bench.json'), JSON.stringify({ figures, frames }, null, 1));
  for (const [name, value] of Object.entries(figures)) console.log(`${name}: ${value}`);
  console.log(`targets: no frame over 16.7 ms after the first (${over} were), first frame under ` +
              `2000 ms (${figures.firstFrameMs}), under 8 MB compressed (${figures.transferredCompressedMB})`);
  await t.close(context);
}

module.exports = { run };
