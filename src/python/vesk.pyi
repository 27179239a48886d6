# Type stubs of the compiled module vesk (the names and types editors and
# mypy see). The record classes list the fields of the program's field table.
import enum
import os
from typing import Any, Callable, Iterator, Mapping, NamedTuple, Sequence, overload

__version__: str

class Error(Exception): ...
class ProjectError(Error, RuntimeError): ...
class CalculationError(Error, RuntimeError): ...

class InputError(Error, ValueError):
    field: str | None
    value: int | float | None
    valid_range: str | None
    def __init__(self, message: str, field: str | None = ..., value: int | float | None = ...,
                 valid_range: str | None = ...) -> None: ...

class Verdict(enum.Enum):
    GREEN = "GREEN"
    YELLOW = "YELLOW"
    RED = "RED"

class Proportion(NamedTuple):
    p: float
    low: float
    high: float

class Spread(NamedTuple):
    samples: int
    mean: float | None
    sd: float | None
    p5: float | None
    p50: float | None
    p95: float | None

class TornadoBar(NamedTuple):
    p10: float
    p90: float
    stability_factor: dict[str, tuple[float | None, float | None]]
    failed: dict[str, str]

class _Raw:
    """What every result has (a name for the stubs only)."""
    units: str
    @property
    def length_unit(self) -> str: ...
    @property
    def stress_unit(self) -> str: ...
    def to_dict(self) -> dict[str, Any]: ...

class _Outcome(_Raw):
    """What a Result, a map Cell and a study Sample share (a name for the stubs only)."""
    method: str
    verdict: dict[str, Verdict]
    critical_interburden: dict[str, tuple[float, float]]
    allowable_stress: dict[str, tuple[float, float]]
    stability_factors: dict[str, dict[str, Any]]
    suggested_sf: dict[str, float]

class Result(_Outcome):
    stresses: dict[str, float]
    total_stresses: dict[str, float]
    loads: dict[str, float]
    amz_capacity: float | None
    tributary_load: float | None
    extraction_ratio: float | None
    arch_factor: float | None
    min_multiple_seam_sf: float | None
    model: dict[str, float]
    @property
    def load_unit(self) -> str: ...
    @property
    def pages(self) -> list[str]: ...
    def page(self, n: int) -> str: ...
    def to_series(self) -> Any: ...
    def _repr_html_(self) -> str: ...

class Cell(_Outcome):
    inputs: dict[str, float]
    status: str
    message: str | None
    # The map's (or the study's) inputs by name; a cell has those of its map only.
    interburden: float
    depth: float
    crosscut: float
    entry_centers: float
    height: float
    cmrr: float
    @property
    def ok(self) -> bool: ...
    def __getitem__(self, key: str) -> Any: ...

class Sample(Cell):
    index: int

class Map(_Raw):
    x: dict[str, Any]
    y: dict[str, Any]
    method: str
    cells: list[Cell]
    def __iter__(self) -> Iterator[Cell]: ...
    def __len__(self) -> int: ...
    def cell(self, i: int, j: int) -> Cell: ...
    def grid(self, key: str, index: int = 0, project_units: bool = False) -> Any: ...
    def to_frame(self) -> Any: ...

class RiskResult(_Raw):
    method: str
    samples_requested: int
    seed: int
    sampling: str
    inputs: list[dict[str, Any]]
    counts: dict[str, int]
    messages: dict[str, str]
    probabilities: dict[str, dict[str, Proportion]]
    stage_samples: dict[str, int]
    stability_factor: dict[str, Spread]
    below_suggested: dict[str, Proportion]
    suggested_sf: dict[str, tuple[float, float]]
    critical_interburden: dict[str, tuple[Spread, Spread]]
    sensitivity: dict[str, dict[str, float | None]]
    tornado: dict[str, TornadoBar]
    convergence: dict[str, list[tuple[int, Proportion]]]
    samples: list[Sample]
    def to_frame(self) -> Any: ...

class _Record:
    def to_dict(self) -> dict[str, int | float | tuple[float, ...]]: ...

class VeskParams(_Record):
    """Multiple-seam geometry and the previous seam of a project (its stored copy)."""
    ActiveMiningMode: int
    ActiveSeamCMRR: float
    AgeOfWorkings: float
    ExtraSupport: int
    GobWidth: float
    GobWidth1: float
    GobWidth2: float
    InterburdenThickness: float
    PreviousMining: int
    RemnantWidth: float
    SeamThickness: float
    VerticalPosition: int

class _MethodRecord(_Record):
    """The fields both methods' records have (a name for the stubs only)."""
    CoalStrength: float
    CrosscutSpacing: float
    DepthOfCover: float
    @property
    def EntryCenters(self) -> tuple[float, ...]: ...
    @EntryCenters.setter
    def EntryCenters(self, value: Sequence[float]) -> None: ...
    EntryHeight: float
    EntryWidth: float
    NumberOfEntries: int
    UnitWeight: float

class KavoParams(_MethodRecord):
    """Longwall (Kavo) inputs of a project (its stored copy)."""
    AbutmentAngle: float
    AdvancedGeometry: int
    CMRR: float
    PanelWidth: float
    PillarConfiguration: int
    @property
    def PillarCrosscutAngle(self) -> tuple[float, ...]: ...
    @PillarCrosscutAngle.setter
    def PillarCrosscutAngle(self, value: Sequence[float]) -> None: ...
    @property
    def PillarCrosscutSpacing(self) -> tuple[float, ...]: ...
    @PillarCrosscutSpacing.setter
    def PillarCrosscutSpacing(self, value: Sequence[float]) -> None: ...
    SFBleeder: float
    SFHeadgate: float
    SFTailgate: float
    UseCMRRFactors: int
    YieldPillarWidth: float

class OndarParams(_MethodRecord):
    """Room-and-pillar retreat (Ondar) inputs of a project (its stored copy)."""
    AMZAuto: int
    AMZBreadth: float
    ActiveGobAbutmentAngle: float
    ActiveGobExtent: float
    ArchFactor: float
    ArchFactorAuto: int
    CrosscutAngle: float
    FirstGobAbutmentAngle: float
    FirstGobBarrierWidth: float
    FirstGobExtent: float
    FirstGobSlabCut: float
    LeaveRowA: int
    LeaveRowB: int
    LeaveRowC: int
    LeaveRowD: int
    LoadingCondition: int
    RowCPillarWidth: float
    RowDPillarWidth: float
    SecondGobAbutmentAngle: float
    SecondGobBarrierWidth: float
    SecondGobExtent: float
    SecondGobSlabCut: float

class Project:
    @property
    def units(self) -> str: ...
    @property
    def method(self) -> str: ...
    @property
    def file(self) -> str: ...
    @property
    def title(self) -> str: ...
    @title.setter
    def title(self, value: str) -> None: ...
    @property
    def description(self) -> str: ...
    @description.setter
    def description(self, value: str) -> None: ...
    @property
    def closed(self) -> bool: ...
    @property
    def vesk(self) -> VeskParams: ...
    @property
    def kavo(self) -> KavoParams: ...
    @property
    def ondar(self) -> OndarParams: ...
    def calc(self) -> Result: ...
    def copy(self) -> Project: ...
    def __copy__(self) -> Project: ...
    def __deepcopy__(self, memo: Any) -> Project: ...
    def evaluate(self, /, **inputs: float | Sequence[float]) -> Result: ...
    def echo(self) -> str: ...
    def graph(self, kind: int) -> dict[str, Any]: ...
    def map(self, x: tuple[str, float, float, int], y: tuple[str, float, float, int], jobs: int | None = None, *,
            progress: Callable[[int, int], object] | None = None, max_cells: int = 100000) -> Map: ...
    def risk(self, vary: Mapping[str, tuple[str | float, ...]], samples: int = 1000, seed: int = 1,
             lhs: bool = True, jobs: int | None = None,
             progress: Callable[[int, int], object] | None = None) -> RiskResult: ...
    def save(self, path: str | os.PathLike[str]) -> None: ...
    def convert(self, to: str) -> None: ...
    def close(self) -> None: ...
    def __enter__(self) -> Project: ...
    def __exit__(self, *args: object) -> bool: ...
    def _repr_html_(self) -> str: ...

def open(path: str | os.PathLike[str]) -> Project: ...
@overload
def units(value: float, from_unit: str, to_unit: str) -> float: ...
@overload
def units(value: Sequence[float], from_unit: str, to_unit: str) -> Any: ...
