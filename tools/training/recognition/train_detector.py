"""Trains the detector. Its input and output are described in src/platform/rectclassify/README.md."""

import contextlib
import multiprocessing
import multiprocessing.connection
import signal
import sys
import time

import cv2
import numpy as np
import torch
from torch import nn
from torch.nn import functional

import common
from common import convolution

FRAME = 640
CELL = 16
FEATURES = 96

# Crops teach the small prints three times as fast as whole frames do. The last steps are on whole frames,
# which teach the boxes of whole notes and are what the model will see.
CROP = 288
CROPS_IN_BATCH = 16
FRAMES_IN_BATCH = 5
SHARE_OF_CROP_STEPS = 0.65

# The peak rates of learning from nothing and of refining a trained detector. A second stage at the lower rate,
# with the batch statistics of the first kept, made a detector from nothing worse on every accuracy set.
RATE, REFINING_RATE = 4e-3, 1e-3

# The faintest find of the souvenir word "Ne" turns a true note away, so it is made to need this many times
# the odds that other classes do.
SOUVENIR_WORD_ODDS = 8
# A year mark found where it is not tells a wrong year, which misinforms more than a miss: the marks need
# these odds.
YEAR_MARK_ODDS = 20

# The packaged detector finds a year mark only where both of two networks find it: the second, trained apart, is
# misled by other things. It learns the gauge of the 100 in its own way. The gauge tells its year by the colours
# under the box that is found, not by its class, so a thing over its middle that is missed draws a year: the
# second network learns nothing from a gauge hidden at its ends only, and its false finds of the gauge cost this
# many times those of other classes.
GAUGE = ("Bnk100BackMod04", "Bnk100BackMod97")
SECOND_GAUGE_FALSE_FINDS = 3

STOPS = (signal.SIGTERM, signal.SIGINT)
# How long a stopped network has to stop its loader's worker and exit before it is killed, in seconds.
GRACE = 20


def year_marks(names):
    """The classes that tell a year."""
    return [index for index, name in enumerate(names) if "Mod" in name or "Tower" in name]


def odds_of_classes(names):
    """The odds that each class is made to need at export, against those of training."""
    odds = np.ones(len(names))
    odds[names.index("Ne")] = SOUVENIR_WORD_ODDS
    odds[year_marks(names)] = YEAR_MARK_ODDS
    return torch.from_numpy(np.log(odds)).float()


class Detector(nn.Module):
    """Plain convolutions down to a stride of 64, for a view of the whole note, and back up to one of 16."""

    def __init__(self, class_count):
        super().__init__()
        self.fine = nn.Sequential(
            convolution(3, 16, stride=4, kernel=6),
            convolution(16, 48, stride=2),
            convolution(48, 48),
            convolution(48, FEATURES, stride=2),
            convolution(FEATURES, FEATURES),
        )
        self.middle = nn.Sequential(convolution(FEATURES, FEATURES, stride=2), convolution(FEATURES, FEATURES))
        self.coarse = nn.Sequential(
            convolution(FEATURES, 64, stride=2), convolution(64, 64), convolution(64, FEATURES)
        )
        self.merge_middle = convolution(FEATURES, FEATURES)
        self.merge_fine = convolution(FEATURES, FEATURES)
        self.scores = nn.Conv2d(FEATURES, class_count, 1)
        nn.init.constant_(self.scores.bias, -7)
        # Every class has a box of its own, because a letter may share its cell with its word.
        self.box_weights = nn.Parameter(torch.zeros(class_count, 4, FEATURES))
        self.box_biases = nn.Parameter(torch.zeros(class_count * 4))

    def features(self, frames):
        def doubled(coarser, like):
            grown = functional.interpolate(coarser, scale_factor=2.0)
            return grown[..., : like.shape[2], : like.shape[3]] if self.training else grown

        fine = self.fine(frames)
        middle = self.middle(fine)
        middle = self.merge_middle(middle + doubled(self.coarse(middle), middle))
        return self.merge_fine(fine + doubled(middle, fine))

    def boxes_at(self, features, cells):
        """The boxes of the listed (sample, class, row, column) cells only: far cheaper than all of them."""
        sample, kind, row, column = cells.T
        picked = features.permute(0, 2, 3, 1)[sample, row, column].float()
        weights = self.box_weights.index_select(0, kind)
        return (weights * picked[:, None]).sum(2) + self.box_biases.view(-1, 4).index_select(0, kind)


class Joined(nn.Module):
    """A trained network with scores and boxes joined into one output, five planes a class."""

    def __init__(self, detector):
        super().__init__()
        self.detector = detector
        weights = torch.cat([detector.scores.weight.view(-1, 1, FEATURES), detector.box_weights], 1)
        biases = torch.cat([detector.scores.bias.view(-1, 1), detector.box_biases.view(-1, 4)], 1)
        self.head = nn.Conv2d(FEATURES, biases.numel(), 1)
        self.head.load_state_dict({"weight": weights.view(-1, FEATURES, 1, 1), "bias": biases.view(-1)})

    def forward(self, frames):
        return self.head(self.detector.features(frames))


class Packaged(nn.Module):
    """The output of the first network, where a year mark scores the lower of the two networks' scores: a less
    the part of it by which it exceeds b."""

    def __init__(self, first, second, names):
        super().__init__()
        self.first, self.second = Joined(first), Joined(second)
        planes = 5 * len(names)
        # Picks the marks' score planes: the DNN module does not broadcast a constant over the planes.
        self.mark_scores = nn.Conv2d(planes, planes, 1, groups=planes, bias=False)
        picked = torch.zeros(planes, 1, 1, 1)
        picked[[5 * index for index in year_marks(names)]] = 1
        self.mark_scores.weight.data.copy_(picked)

    def forward(self, frames):
        found = self.first(frames)
        return found - self.mark_scores(torch.relu(found - self.second(frames)))


def recolour(image, random):
    """Another camera's colours, in either channel order."""
    if random.random() < 0.5:
        image = cv2.cvtColor(image, cv2.COLOR_BGR2RGB)
    if random.random() < 0.3:
        return image
    saturation = random.uniform(0.5, 1.3)
    image = cv2.transform(image, saturation * np.eye(3) + (1 - saturation) / 3)
    levels = np.linspace(0, 1, 256)[:, None] ** np.exp(random.uniform(-0.3, 0.3))
    levels = levels * random.uniform(0.75, 1.15) * random.uniform(0.9, 1.1, 3) + random.uniform(-0.06, 0.1)
    return cv2.LUT(image, (levels.clip(0, 1) * 255).astype(np.uint8)[None])


def view(frame, labels, side, random):
    """A square of the frame, near one of its labels when it is a crop, and the labels moved with it."""
    labels = labels.copy()
    if side == FRAME:
        corner = random.uniform(-24, 24, 2)
    elif len(labels):
        box = labels[random.integers(len(labels)), 1:5]
        corner = (box[:2] + box[2:]) / 2 - side * random.uniform(0.12, 0.88, 2)
        corner = corner.clip(-24, FRAME - side + 24)
    else:
        corner = random.uniform(0, FRAME - side, 2)
    # Unequal scales stand for cameras whose frames are not 16:9. The detector sees every frame squeezed to a
    # square, so a note in a square frame is 9/16 as tall against its width as in a 16:9 one, and in a 20:9
    # frame 20/16 as tall.
    scale = np.ones(2)
    if random.random() < 0.5:
        scale = np.exp(random.uniform(-0.08, 0.08) + np.array([0, random.uniform(np.log(9 / 16), np.log(20 / 16))]))
    shift = np.round(side / 2 - scale * (corner + side / 2))
    view_from_frame = np.column_stack([np.diag(scale), shift + (scale - 1) / 2])
    fill = random.integers(256, size=3).tolist()
    image = cv2.warpAffine(frame, view_from_frame, (side, side), borderValue=fill)
    labels[:, 1:5] = labels[:, 1:5] * np.tile(scale, 2) + np.tile(shift, 2)
    return recolour(image, random), labels


class Batches(torch.utils.data.Dataset):
    """The batch of each step, drawn from that step's own seed."""

    def __init__(self, folder, steps, may_be_found, seed):
        """`may_be_found` keeps the boxes that the detector may find or not; without it, they are absent. `seed`
        is the run's."""
        self.steps, self.seed = steps, seed
        self.names = (folder / "classes.txt").read_text().split()
        lines = [line.split() for line in (folder / "labels.txt").read_text().splitlines()]
        self.files = [str(folder / line[0]) for line in lines]
        # A class, four corners, and whether the box must be found or only may be.
        self.labels = [np.array(line[1:], np.float32).reshape(-1, 6) for line in lines]
        if not may_be_found:
            self.labels = [labels[labels[:, 5] > 0] for labels in self.labels]

    def mean_log_sizes(self):
        labels = np.concatenate(self.labels)
        sizes = np.log((labels[:, 3:5] - labels[:, 1:3]) / CELL)
        missing = [name for kind, name in enumerate(self.names) if kind not in labels[:, 0]]
        if missing:
            raise SystemExit(f"no sample shows {', '.join(missing)}")
        return np.array([sizes[labels[:, 0] == kind].mean(0) for kind in range(len(self.names))])

    def __len__(self):
        return self.steps

    def __getitem__(self, step):
        random = np.random.default_rng([self.seed, step])
        on_crops = step < SHARE_OF_CROP_STEPS * self.steps
        side, count = (CROP, CROPS_IN_BATCH) if on_crops else (FRAME, FRAMES_IN_BATCH)
        views = []
        while len(views) < count:
            index = random.integers(len(self.files))
            frame = cv2.imread(self.files[index])
            views += [view(frame, self.labels[index], side, random) for _ in range(2 if on_crops else 1)]
        return np.stack([image for image, _ in views]), *self.targets([labels for _, labels in views], side)

    def targets(self, labels_of_samples, side):
        """The cells around each box's centre, their boxes, and which of them have to find it. A box that only
        may be found has none that must."""
        centres_of_cells = np.arange(side // CELL) + 0.5
        cells, boxes, must_find = [np.zeros((0, 4), np.int64)], [np.zeros((0, 4))], [np.zeros(0, bool)]
        for sample, labels in enumerate(labels_of_samples):
            for kind, *corners, must_be_found in labels:
                kind, corners = int(kind), np.array(corners) / CELL
                centre, size = (corners[:2] + corners[2:]) / 2, corners[2:] - corners[:2]
                radius = 1.5 if self.names[kind].endswith("Full") else 1
                offset_x, offset_y = np.meshgrid(centre[0] - centres_of_cells, centre[1] - centres_of_cells)
                distance = np.maximum(abs(offset_x), abs(offset_y))
                # Cells in the outer ring may fire or not, but their boxes must be right.
                rows, columns = near = np.nonzero(distance < 1.6 * radius)
                cells.append(np.column_stack(np.broadcast_arrays(sample, kind, rows, columns)))
                boxes.append(np.column_stack(np.broadcast_arrays(offset_x[near], offset_y[near], *np.log(size))))
                must_find.append((distance[near] < radius) & (must_be_found > 0))
        return np.concatenate(cells), np.concatenate(boxes).astype(np.float32), np.concatenate(must_find)


def losses_of(detector, batch, false_find_costs):
    """`false_find_costs` weighs the false finds of each class."""
    images, cells, true_boxes, must_find = batch
    with common.fast_precision():
        features = detector.features(images.permute(0, 3, 1, 2).float().div_(255))
        logits = detector.scores(features).float()
    at_cells = tuple(cells.T)
    count = max(int(must_find.sum()), 20)

    # A miss costs the plain cross entropy, which drives true scores all the way to 1. False finds are
    # weighted by their own score, so that the many easy cells do not drown the few hard ones.
    missed = functional.softplus(-logits[at_cells][must_find]).sum()
    weights = logits.detach().sigmoid()
    weights[at_cells] = 0
    false_finds = (weights * false_find_costs[:, None, None] * functional.softplus(logits)).sum()

    errors = functional.smooth_l1_loss(detector.boxes_at(features, cells), true_boxes, reduction="none", beta=0.03)
    # An error in the logarithm of a long side is more pixels.
    errors = errors[:, :2].sum() + (errors[:, 2:] * (true_boxes[:, 2:] / 2).exp()).sum()
    return {"missed": missed / count, "false": false_finds / count, "box": errors / max(len(cells), 20)}


def refine(detector, path, names, network):
    """Starts from the weights of one network of an exported detector. Both start from a detector of one."""
    class_count = len(names)
    convolutions = common.exported_convolutions(path, within=network) or common.exported_convolutions(path)
    for name, (weight, bias) in convolutions.items():
        if name != "head":
            common.load_convolution(detector, name, weight, bias)
            continue
        weight, bias = weight.view(class_count, 5, FEATURES), bias.view(class_count, 5)
        with torch.no_grad():
            detector.scores.weight.copy_(weight[:, 0, :, None, None])
            detector.scores.bias.copy_(bias[:, 0] + odds_of_classes(names))
            detector.box_weights.copy_(weight[:, 1:])
            detector.box_biases.copy_(bias[:, 1:].flatten())


@contextlib.contextmanager
def stops_held():
    """Holds SIGTERM and SIGINT back until the block ends, and then acts on them; one that is ignored stays so, for
    the processes started meanwhile too. A signal mask would not do: starting the first process starts
    multiprocessing's resource tracker, which unblocks both."""
    held = []
    handlers = {
        stop: signal.signal(stop, lambda number, _: held.append(number))
        for stop in STOPS
        if signal.getsignal(stop) is not signal.SIG_IGN
    }
    try:
        yield
    finally:
        for stop, handler in handlers.items():
            signal.signal(stop, handler)
        for number in held:
            signal.raise_signal(number)


def trained(options, network):
    """One of the two networks: "first", or "second", which learns the gauge in its own way."""
    torch.manual_seed(options.seed)
    second = network == "second"
    names = (options.samples / "classes.txt").read_text().split()
    detector = Detector(len(names))
    costs = torch.ones(len(names))
    if second:
        costs[[names.index(name) for name in GAUGE]] = SECOND_GAUGE_FALSE_FINDS
    batches = Batches(options.samples, options.steps, second, options.seed)
    detector.box_biases.data.view(-1, 4)[:, 2:] = torch.from_numpy(batches.mean_log_sizes())
    if options.start_from and not second:
        detector.load_state_dict(torch.load(options.start_from))
    if options.refine:
        refine(detector, options.refine, names, network)
    loader = torch.utils.data.DataLoader(batches, batch_size=None, num_workers=1, prefetch_factor=8)
    # A stop while the loader starts its worker, which takes a while, would leave the worker running.
    with stops_held():
        loaded = iter(loader)
    checkpoint = options.checkpoint.with_name(f"{options.checkpoint.stem}-{network}.pt")
    # The folded weights of a refined detector hold the old statistics; new ones from small batches would undo them.
    refining = bool(options.refine)

    def losses(batch):
        return losses_of(detector, batch, costs)

    common.train(
        detector, loaded, losses, options.steps, REFINING_RATE if refining else RATE, checkpoint, refining, network
    )
    detector.scores.bias.data -= odds_of_classes(names)
    return detector, names


def train_apart(options, network, path):
    """Trains one of the two networks in a process of its own, and writes its weights to `path`."""
    # The trainer stops a network with SIGTERM. Exiting through Python stops the loader's worker too, which the
    # default action would leave running until the worker's watchdog noticed.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    # A Ctrl-C reaches every process of the terminal's foreground group, and the trainer alone acts on it: a loader's
    # worker cut off as it starts leaves its network waiting for it until killed.
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    cv2.setNumThreads(0)
    detector, _ = trained(options, network)
    torch.save(detector.state_dict(), path)


def stop(processes):
    """Asks the processes to end, and kills those that have not within GRACE seconds."""
    for process in processes:
        process.terminate()
    deadline = time.monotonic() + GRACE
    for process in processes:
        process.join(max(0, deadline - time.monotonic()))
        if process.exitcode is None:
            process.kill()
            process.join()


def main():
    options = common.start(__doc__, default_steps=28000)
    # Stopping the command stops both networks.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("train_detector: stopped"))
    # The two networks learn side by side, each with the threads that one would have had alone.
    context = multiprocessing.get_context("spawn")
    paths = {n: options.checkpoint.with_name(f"{options.checkpoint.stem}-{n}-trained.pt") for n in ("first", "second")}
    processes = {}
    try:
        for network, path in paths.items():
            # A stop between starting a network and recording it would leave that network running.
            with stops_held():
                process = context.Process(target=train_apart, args=(options, network, path))
                process.start()
                processes[network] = process
        # Either network may fail first, and a failure must not wait for the other to end.
        running = {process.sentinel: network for network, process in processes.items()}
        while running:
            for sentinel in multiprocessing.connection.wait(list(running)):
                network = running.pop(sentinel)
                processes[network].join()
                if code := processes[network].exitcode:
                    # Said now: stopping the other network may take a while.
                    print(f"train_detector: the {network} network failed, exit code {code}", file=sys.stderr)
                    sys.exit(1)
    finally:
        # A second stop must not cut short the stopping of the networks.
        with stops_held():
            stop(processes.values())
    names = (options.samples / "classes.txt").read_text().split()
    detectors = {}
    for network, path in paths.items():
        detectors[network] = Detector(len(names))
        detectors[network].load_state_dict(torch.load(path))
    common.export(Packaged(detectors["first"], detectors["second"], names), (1, 3, FRAME, FRAME), options.model)


if __name__ == "__main__":
    main()
